#include "combat/input/ui_button.h"

#include "combat/input/input_manager.h"

namespace kravok {

void UIButton::update() {
    if (!updateEveryFrame) return;
    // Beside a keyboard the button is one source of the defend flag among
    // others, so it reports its state instead of overwriting theirs.
    if (InputManager::TouchOnlyDevice)
        InputManager::defendKeyDown = pressed;
    else
        InputManager::touchDefendDown = pressed;
}

void UIButton::on_pointer_down(const engine::PointerEvent&) {
    InputManager::CombatInputEvent(actionDown);
    pressed = true;
}

void UIButton::on_pointer_up(const engine::PointerEvent&) {
    InputManager::CombatInputEvent(actionUp);
    pressed = false;
}

}  // namespace kravok
