#pragma once
// nec_selection: the controller of the main menu's consumables panel (the
// "nec" panel): its OK closes it and gives the screen underneath back its
// advertisement panel and fighter display; it refreshes every counter, and
// closes its coins-received popup. The main menu opens the panel.

#include "platform/core/component.h"

namespace kravok {

class nec_selection : public engine::Component {
  public:
    engine::Ref<engine::GameObject> settings_panel;
    engine::Ref<engine::GameObject> recieved_coins;
    engine::Ref<engine::GameObject> weapon_selection_panel;
    engine::Ref<engine::GameObject> adv_panel;
    engine::Ref<engine::GameObject> main_menu_panel;
    engine::Ref<engine::GameObject> canvas;
    // The panel it was opened over.
    engine::Ref<engine::GameObject> prev_panel;

    static void register_messages(engine::MessageTable& t);

    void ok_pressed();
    void show_val();
    void set_prev_panel(engine::GameObject* setter_obj) { prev_panel = setter_obj; }
    void recived_btn_ok();
};

}  // namespace kravok
