// The in-level screen's rate and share prompts: the chooser that offers
// one at every second call of the run, the want-to-rate question, and the
// rate and share buttons.
#include "level/ingame_gui.h"

#include "ads/promo/links.h"
#include "ads/share.h"
#include "level/shown.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/preference_keys.h"

namespace kravok {

// The count is raised before it is tested. From 1, the first call gives 2 and hides both panels;
// the second gives 3 and offers a prompt.
void IngameGui::check_is_heyzap_avail() {
    rate_us_iterator = rate_us_iterator + 1;
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const bool turn = rate_us_iterator % 2 == 1;
    if (prefs.get_int(pref::rate_us_pressed) == 0 && turn) {
        should_show_rate_us = true;
        set_shown(rate_us_panel, true);
        return;
    }
    // Reached on an odd turn only when the rating button has already been pressed, so sharing
    // comes after rating.
    if (prefs.get_int(pref::share_us_propmt) == 0 && turn) {
        should_show_rate_us = false;
        set_shown(rate_us_panel, false);
        set_shown(share_us_panel, true);
        return;
    }
    // Even turns end here, and so do odd ones once both prompts have been used.
    set_shown(rate_us_panel, false);
    set_shown(share_us_panel, false);
}

// Either answer is stored and ends the question for good; a yes also gives the chooser a turn at
// once. Other values leave the question open.
void IngameGui::yes_or_no(int temp) {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (temp == 1) {
        set_shown(want_to_rate, false);
        prefs.set_int(pref::yes_no_rate_us, 1);
        check_is_heyzap_avail();
    } else if (temp == 0) {
        set_shown(want_to_rate, false);
        prefs.set_int(pref::yes_no_rate_us, 0);
    }
}

void IngameGui::rate_us_pressed() {
    click();
    // Records the press itself, before the page is opened, and so ends the rate prompt.
    engine::PreferencesStore::of(world()).set_int(pref::rate_us_pressed, 1);
    open_rating_page();
    set_shown(rate_us_panel, false);
}

void IngameGui::rate_us_clossed() {
    click();
    // Nothing is stored, so a later odd turn offers rating again.
    set_shown(rate_us_panel, false);
}

// Leaves the stored flag alone, so using this button does not stop the rate prompt.
void IngameGui::simple_rate_us() {
    open_rating_page();
    click();
}

void IngameGui::share_game() {
    click();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    // Shared and paid for are one change: the bonus is never paid twice
    // nor lost.
    prefs.transaction([&] {
        prefs.set_int(pref::share_us_propmt, 1);
        share_the_game();
        share_add_coins();
    });
    set_shown(share_us_panel, false);
    set_shown(share_added_coins, true);
}

// Shares without the bonus and without marking the share prompt as used.
void IngameGui::simple_share() {
    click();
    share_the_game();
}

void IngameGui::share_close_btn() {
    click();
    // Closing stores nothing, so the share prompt can return.
    set_shown(share_us_panel, false);
}

void IngameGui::open_rating_page() {
    auto* phone = world().service<engine::PlatformServices>();
    if (!phone || links::rate_us_link.empty()) {
        engine::log_warning("no rating page to open");
        return;
    }
    phone->open_url(links::rate_us_link);
}

void IngameGui::share_the_game() {
    if (auto* share = get_component<Share>()) share->share_game();
}

}  // namespace kravok
