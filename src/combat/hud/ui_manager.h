#pragma once
// The screen switcher: shows and hides named screens and starts the fader.
// It hides every screen when created and survives scene changes.

#include <string>
#include <string_view>
#include <vector>

#include "combat/hud/ui_fader.h"
#include "combat/hud/ui_screen.h"
#include "platform/core/engine.h"

namespace kravok {

class UIManager : public engine::Component {
  public:
    engine::Ref<UIFader> UI_fader;
    std::vector<UI_Screen> UIMenus;
    engine::Ref<engine::GameObject> main_menu_title;
    engine::Ref<engine::GameObject> level_selection_panel;
    engine::Ref<engine::GameObject> character_selection_panel;

    static void register_messages(engine::MessageTable& t);

    void awake() override;

    // Shows the screen (the last of that name), after hiding all others when
    // disableAllScreens; logs "no menu found with name: " for an unknown
    // name. Fades in whenever a fader is set.
    void ShowMenu(std::string_view name, bool disableAllScreens);
    void ShowMenu(std::string_view name) { ShowMenu(name, true); }
    void CloseMenu(std::string_view name);
    void DisableAllScreens();

    void continue_pressed();
    void level_selected();
};

}  // namespace kravok
