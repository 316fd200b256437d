#include "combat/input/input_manager.h"

#include "combat/hud/ui_manager.h"

namespace kravok {

namespace {
constexpr const char* kTouchScreen = "TouchScreenControls";

}  // namespace

void InputManager::InputEvent(engine::Vec2 dir) {
    if (onInputEvent.has_subscribers()) onInputEvent.raise(dir);
}

void InputManager::CombatInputEvent(INPUTACTION action) {
    if (onCombatInputEvent.has_subscribers()) onCombatInputEvent.raise(action);
}

void InputManager::start() {
    _UIManager = world().find_object_of_type<UIManager>();
    UseTouchScreenInput = true;
    UseKeyboardInput = !TouchOnlyDevice;
    UseJoypadInput = !TouchOnlyDevice;
}

void InputManager::update() {
    if (UseKeyboardInput) KeyboardControls();
    if (UseJoypadInput) JoyPadControls();
    // On a desktop the flag is held while any device holds it; a phone has
    // only its buttons, which write the flag themselves.
    if (!TouchOnlyDevice)
        defendKeyDown = (UseKeyboardInput && keyboardDefend_) || (UseJoypadInput && padDefend_) ||
                        (UseTouchScreenInput && touchDefendDown);
    EnableDisableTouchScrn(UseTouchScreenInput);
}

bool InputManager::merging() const {
    return static_cast<int>(UseKeyboardInput) + static_cast<int>(UseJoypadInput) +
               static_cast<int>(UseTouchScreenInput) >
           1;
}

const engine::Input* InputManager::input() const {
    return world().service<engine::Input>();
}

void InputManager::steer(engine::Vec2 device_dir, bool& steered_last_frame) {
    const bool steering = device_dir.x != 0 || device_dir.y != 0;
    // A lone reader owns the direction. Beside others it writes only while
    // its device points somewhere, and once more when it stops, so a resting
    // pad cannot cancel the arrow keys (or the stick) every frame.
    if (!merging() || steering || steered_last_frame) dir = device_dir;
    steered_last_frame = steering;
}

void InputManager::KeyboardControls() {
    const engine::Input* in = input();
    if (!in) return;
    float x = in->key(Left) ? -1.0f : 0.0f;
    if (in->key(Right)) x = 1.0f;
    float y = in->key(Up) ? 1.0f : 0.0f;
    if (in->key(Down)) y = -1.0f;
    const engine::Vec2 keys{x, y};
    steer(keys, keyboardSteered_);
    // Not normalised: the keyboard's diagonal is longer, as it always was.
    InputEvent(keys);
    if (in->key_down(PunchKey)) CombatInputEvent(INPUTACTION::PUNCH);
    if (in->key_down(KickKey)) CombatInputEvent(INPUTACTION::KICK);
    if (in->key_down(JumpKey)) CombatInputEvent(INPUTACTION::JUMP);
    keyboardDefend_ = in->key(DefendKey);
    defendKeyDown = keyboardDefend_;
}

void InputManager::JoyPadControls() {
    const engine::Input* in = input();
    if (!in) return;
    const engine::Vec2 stick{in->axis(engine::kAxisHorizontal), in->axis(engine::kAxisVertical)};
    steer(stick, padSteered_);
    InputEvent(stick.normalized());
    if (in->pad_button_down(JoypadPunch)) CombatInputEvent(INPUTACTION::PUNCH);
    if (in->pad_button_down(JoypadKick)) CombatInputEvent(INPUTACTION::KICK);
    // Held, not pressed: the pad's jump repeats every frame it is held.
    if (in->pad_button(JoypadJump)) CombatInputEvent(INPUTACTION::JUMP);
    padDefend_ = in->pad_button(JoypadDefend);
    defendKeyDown = padDefend_;
}

void InputManager::EnableDisableTouchScrn(bool state) {
    InputEvent(dir.normalized());
    UIManager* ui = _UIManager.get();
    if (!ui) return;
    if (state && !TouchScreenActive) {
        ui->ShowMenu(kTouchScreen, false);
        TouchScreenActive = true;
    } else if (!state && TouchScreenActive) {
        TouchScreenActive = false;
        ui->CloseMenu(kTouchScreen);
    }
}

}  // namespace kravok
