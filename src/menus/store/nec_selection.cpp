/*
 * Closes the consumables panel and restores what belongs to the screen beneath it, judged by which
 * panels are up at that moment. It also refreshes the counter labels and hides the coins popup,
 * all driven by the messages registered here.
 */
#include "menus/store/nec_selection.h"

#include "menus/hub/panel_refs.h"
#include "menus/store/show_values.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kravok {
void nec_selection::register_messages(engine::MessageTable& t) {
    t.on("ok_pressed", &nec_selection::ok_pressed);
    t.on("show_val", &nec_selection::show_val);
    t.on("set_prev_panel", &nec_selection::set_prev_panel);
    t.on("recived_btn_ok", &nec_selection::recived_btn_ok);
}

void nec_selection::ok_pressed() {
    if (panel_is_up(main_menu_panel)) {
        if (engine::GameObject* a = adv_panel.get()) a->set_active(true);
    }
    // While settings are up as well, the fighters are not brought back. The arrow use is covered
    // by panel_is_up, which is false for an absent panel.
    if (panel_is_up(weapon_selection_panel) && !panel_is_up(settings_panel))
        weapon_selection_panel->send_message("make_character_enable");
    game_object().set_active(false);
}

void nec_selection::show_val() {
    for (show_values* counter : world().find_objects_of_type<show_values>()) counter->show();
}

void nec_selection::recived_btn_ok() {
    if (engine::GameObject* r = recieved_coins.get()) r->set_active(false);
}

}  // namespace kravok
