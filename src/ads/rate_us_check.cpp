/*
 * Sets up a two-way button from a stored flag and opens the matching page on a click. Start and
 * every enabling run the same setup, so it has to bear being repeated; the click goes through the
 * platform services.
 */
#include "ads/rate_us_check.h"

#include "ads/promo/links.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/button.h"
#include "progress/preference_keys.h"

namespace kravok {

bool rate_us_check::rate_mode() const {
    return engine::PreferencesStore::of(world()).get_int(pref::yes_no_rate_us) != 0;
}

void rate_us_check::on_enable() {
    Do_Rate_Us_Things();
}

void rate_us_check::Do_Rate_Us_Things() {
    if (!text) text = get_component_in_children<engine::Text>(true);
    const bool rate = rate_mode();
    if (engine::Text* label = text.get()) label->set_text(rate ? kRateLabel : kMoreGamesLabel);
    if (auto* button = get_component<engine::Button>()) {
        // Setup runs more than once, and without this clearing each run would add another handler,
        // so one click would open the page several times.
        button->clear_on_click();
        button->add_on_click([this] { call_listner(); });
    }
    if (!rate && more_Games) {
        if (engine::Image* image = icon.get()) image->picture = more_Games;
    }
}

void rate_us_check::call_listner() {
    auto* phone = world().service<engine::PlatformServices>();
    if (!phone) return;
    phone->open_url(rate_mode() ? links::rate_us_link : links::more_games_link);
}

}  // namespace kravok
