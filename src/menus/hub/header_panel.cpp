/*
 * Handles the buttons of the bar above the selection screens. Opening and closing settings form a
 * pair: each switches the settings panel and tells the fighter selection, if that is up, with a
 * matching message. Share and rate hand over to the outside-link functions. The panels come from
 * the scene and may be unset, so each is tested before use.
 */
#include "menus/hub/header_panel.h"

#include "ads/ad_policy.h"
#include "menus/audio/click.h"
#include "menus/hub/outside_links.h"
#include "menus/hub/panel_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kravok {
void header_panel::register_messages(engine::MessageTable& t) {
    t.on("setting_btn_pressed", &header_panel::setting_btn_pressed);
    t.on("back_of_settings_pressed", &header_panel::back_of_settings_pressed);
    t.on("share_simple", &header_panel::share_simple);
    t.on("rate_us_btn_pressed", &header_panel::rate_us_btn_pressed);
}

void header_panel::start() {
    ads_obj = world().find_with_tag("ads_obj");
}

void header_panel::setting_btn_pressed() {
    show_ad_with_date_checker();
    if (engine::GameObject* s = setting_menu_panel.get()) s->set_active(true);
    // The arrow has no null test of its own and relies on panel_is_up() before it; keep the two
    // together.
    if (panel_is_up(Weapon_Selection)) Weapon_Selection->send_message("make_character_disable");
    send_click(world());
}

void header_panel::back_of_settings_pressed() {
    if (engine::GameObject* s = setting_menu_panel.get()) s->set_active(false);
    if (panel_is_up(Weapon_Selection)) Weapon_Selection->send_message("make_character_enable");
    // Over the level or fighter selection the main panel is down, so the advertisement panel is
    // left as it is.
    if (panel_is_up(main_menu_panel)) {
        if (engine::GameObject* a = adv_panel.get()) a->set_active(true);
    }
    send_click(world());
}

void header_panel::share_simple() {
    share_the_game(world());
    send_click(world());
}

void header_panel::rate_us_btn_pressed() {
    open_rate_page(world());
    send_click(world());
}

void header_panel::show_ad_with_date_checker(const std::string& ad_is) {
    // The qualifier selects the free function; without it the name would find this method, which
    // takes other arguments.
    kravok::show_ad_with_date_checker(world(), ignore_country && *ignore_country, ad_is);
}

}  // namespace kravok
