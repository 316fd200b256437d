/*
 * Turns named screens on and off by walking a list of name and object pairs, in which a name may
 * occur more than once. Opening takes one entry, while closing takes each entry of the name. The
 * two message handlers for the panels go past the list, so opening a panel there hides nothing and
 * starts no fade.
 */
#include "combat/hud/ui_manager.h"

namespace kravok {

void UIManager::register_messages(engine::MessageTable& t) {
    t.on("DisableAllScreens", &UIManager::DisableAllScreens);
    t.on("continue_pressed", &UIManager::continue_pressed);
    t.on("level_selected", &UIManager::level_selected);
}

void UIManager::awake() {
    DisableAllScreens();
    // The root is kept rather than this object alone, so whatever hangs under the same root
    // survives the scene load too.
    world().dont_destroy_on_load(transform().root().game_object());
}

void UIManager::ShowMenu(std::string_view name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    const UI_Screen* found = nullptr;
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name == name) found = &screen;  // the last of the name wins
    }
    // An entry without an object is not an unknown name, so it gets no warning here.
    if (found && found->UI_Gameobject)
        found->UI_Gameobject->set_active(true);
    else if (!found)
        engine::log_warning("no menu found with name: " + std::string(name));
    if (UIFader* fader = UI_fader.get()) {
        fader->game_object().set_active(true);
        fader->Fade(UIFader::FADE::FadeIn, 1.0f, 0.3f);
    }
}

void UIManager::CloseMenu(std::string_view name) {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name == name && screen.UI_Gameobject) screen.UI_Gameobject->set_active(false);
    }
}

void UIManager::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Gameobject)
            screen.UI_Gameobject->set_active(false);
        else
            engine::log_warning("Null ref found in UI with name: " + screen.UI_Name);
    }
}

void UIManager::continue_pressed() {
    if (level_selection_panel) level_selection_panel->set_active(true);
}

void UIManager::level_selected() {
    if (character_selection_panel) character_selection_panel->set_active(true);
}

}  // namespace kravok
