#pragma once
// main_menu_canvas: on the menu's canvas, a way straight from the main
// panel to level selection for scene events ("continue_main_menu_title_pressed").

#include "platform/core/game_object.h"

namespace kravok {

class main_menu_canvas : public engine::Component {
  public:
    engine::Ref<engine::GameObject> main_menu_panel;
    engine::Ref<engine::GameObject> level_selection_panel;

    static void register_messages(engine::MessageTable& t) {
        t.on("continue_main_menu_title_pressed",
             &main_menu_canvas::continue_main_menu_title_pressed);
    }

    void continue_main_menu_title_pressed() {
        if (engine::GameObject* l = level_selection_panel.get()) l->set_active(true);
        if (engine::GameObject* m = main_menu_panel.get()) m->set_active(false);
    }
};

}  // namespace kravok
