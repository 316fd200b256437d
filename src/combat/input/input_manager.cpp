#include "combat/input/input_manager.h"

#include "platform/core/shared_state.h"
#include "platform/input/pad_buttons.h"
#include "platform/prefs/preferences_store.h"

#include "combat/hud/ui_manager.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(InputManager::onInputEvent) InputManager::onInputEvent;
decltype(InputManager::onCombatInputEvent) InputManager::onCombatInputEvent;
decltype(InputManager::defendKeyDown) InputManager::defendKeyDown;
decltype(InputManager::TouchOnlyDevice) InputManager::TouchOnlyDevice;
decltype(InputManager::touchDefendDown) InputManager::touchDefendDown;
static const engine::SharedStateReset inputmanager_shared_state([] {
    InputManager::onInputEvent.clear();
    InputManager::onCombatInputEvent.clear();
    InputManager::defendKeyDown = false;
    InputManager::TouchOnlyDevice = InputManager::kTouchOnlyBuild;
    InputManager::touchDefendDown = false;
});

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
    follow_stored_bindings(true);
}

void InputManager::UseBindings(const ControlBindings& b) {
    Left = b.key(ControlAction::MoveLeft);
    Right = b.key(ControlAction::MoveRight);
    Up = b.key(ControlAction::MoveUp);
    Down = b.key(ControlAction::MoveDown);
    PunchKey = b.key(ControlAction::Punch);
    KickKey = b.key(ControlAction::Kick);
    DefendKey = b.key(ControlAction::Block);
    JumpKey = b.key(ControlAction::Jump);
    JoypadPunch = b.pad_button(ControlAction::Punch);
    JoypadKick = b.pad_button(ControlAction::Kick);
    JoypadDefend = b.pad_button(ControlAction::Block);
    JoypadJump = b.pad_button(ControlAction::Jump);
    JoypadLeft = b.pad_button(ControlAction::MoveLeft);
    JoypadRight = b.pad_button(ControlAction::MoveRight);
    JoypadUp = b.pad_button(ControlAction::MoveUp);
    JoypadDown = b.pad_button(ControlAction::MoveDown);
}

void InputManager::follow_stored_bindings(bool log_problems) {
    // A bare test of the fight has no store: the fields stay as they are.
    const auto* prefs = world().service<engine::PreferencesStore>();
    if (!prefs || prefs->revision() == bindingsRevision_) return;
    bindingsRevision_ = prefs->revision();
    std::vector<std::string> problems;
    UseBindings(stored_bindings(*prefs, log_problems ? &problems : nullptr));
    for (const std::string& p : problems) engine::log_warning("controls: " + p);
}

void InputManager::update() {
    // Rebound on the options screen (over a paused level): at once.
    follow_stored_bindings(false);
    if (UseKeyboardInput)
        KeyboardControls();
    else
        report(keyboard_, {}, INPUTTYPE::KEYBOARD);
    if (UseJoypadInput)
        JoyPadControls();
    else
        report(pad_, {}, INPUTTYPE::JOYPAD);
    // The stick gives direction only; touch input switched off gives none.
    report(touch_, UseTouchScreenInput ? dir.normalized() : engine::Vec2{}, INPUTTYPE::TOUCHSCREEN);
    if (UseTouchScreenInput) {
        if (const engine::Input* in = input()) noteTouches(*in);
    }
    // On a desktop the flag is held while any device holds it; a phone has
    // only its buttons, which write the flag themselves.
    if (!TouchOnlyDevice)
        defendKeyDown = (UseKeyboardInput && keyboardDefend_) || (UseJoypadInput && padDefend_) ||
                        (UseTouchScreenInput && touchDefendDown);
    EnableDisableTouchScrn(UseTouchScreenInput);
    InputEvent(steering_direction());
}

const engine::Input* InputManager::input() const {
    return world().service<engine::Input>();
}

void InputManager::report(Steer& device, engine::Vec2 direction, INPUTTYPE type) {
    if (direction.x == device.direction.x && direction.y == device.direction.y) return;
    device.direction = direction;
    device.changedAt = world().time().frame_index();
    if (device.pointing()) lastUsed_ = type;
}

void InputManager::noteTouches(const engine::Input& in) {
    for (const engine::Pointer& p : in.pointers()) {
        if (p.pressed) lastUsed_ = INPUTTYPE::TOUCHSCREEN;
    }
}

engine::Vec2 InputManager::steering_direction() {
    // Later readers win a tie, as the last reader of a frame did before.
    const Steer* best = nullptr;
    INPUTTYPE kind = INPUTTYPE::KEYBOARD;
    const std::pair<const Steer*, INPUTTYPE> devices[] = {{&keyboard_, INPUTTYPE::KEYBOARD},
                                                          {&pad_, INPUTTYPE::JOYPAD},
                                                          {&touch_, INPUTTYPE::TOUCHSCREEN}};
    for (const auto& [device, type] : devices) {
        if (!device->pointing() || (best && device->changedAt < best->changedAt)) continue;
        best = device;
        kind = type;
    }
    steering_ = kind;
    return best ? best->direction : engine::Vec2{};
}

void InputManager::KeyboardControls() {
    const engine::Input* in = input();
    if (!in) return;
    float x = in->key(Left) ? -1.0f : 0.0f;
    if (in->key(Right)) x = 1.0f;
    float y = in->key(Up) ? 1.0f : 0.0f;
    if (in->key(Down)) y = -1.0f;
    // Normalised like the pad's and the stick's, so a diagonal walks no
    // faster on the keys than with a thumb.
    report(keyboard_, engine::Vec2{x, y}.normalized(), INPUTTYPE::KEYBOARD);
    // Return and Escape too: a player who started the level (or paused it)
    // on the keys plays on them, before the first move.
    for (engine::Key k :
         {PunchKey, KickKey, JumpKey, DefendKey, engine::Key::Return, engine::Key::Escape}) {
        if (in->key_down(k)) lastUsed_ = INPUTTYPE::KEYBOARD;
    }
    if (in->key_down(PunchKey)) CombatInputEvent(INPUTACTION::PUNCH);
    if (in->key_down(KickKey)) CombatInputEvent(INPUTACTION::KICK);
    if (in->key_down(JumpKey)) CombatInputEvent(INPUTACTION::JUMP);
    keyboardDefend_ = in->key(DefendKey);
    defendKeyDown = keyboardDefend_;
}

void InputManager::JoyPadControls() {
    const engine::Input* in = input();
    if (!in) return;
    engine::Vec2 stick{in->axis(engine::kAxisHorizontal), in->axis(engine::kAxisVertical)};
    if (stick.x == 0 && stick.y == 0) {
        // The d-pad as the keys: right wins over left, down over up.
        if (in->pad_button(JoypadLeft)) stick.x = -1;
        if (in->pad_button(JoypadRight)) stick.x = 1;
        if (in->pad_button(JoypadUp)) stick.y = 1;
        if (in->pad_button(JoypadDown)) stick.y = -1;
    }
    report(pad_, stick.normalized(), INPUTTYPE::JOYPAD);
    for (int b :
         {JoypadPunch, JoypadKick, JoypadJump, JoypadDefend, engine::pad::A, engine::pad::Start}) {
        if (in->pad_button_down(b)) lastUsed_ = INPUTTYPE::JOYPAD;
    }
    if (in->pad_button_down(JoypadPunch)) CombatInputEvent(INPUTACTION::PUNCH);
    if (in->pad_button_down(JoypadKick)) CombatInputEvent(INPUTACTION::KICK);
    // Held, not pressed: the pad's jump repeats every frame it is held.
    if (in->pad_button(JoypadJump)) CombatInputEvent(INPUTACTION::JUMP);
    padDefend_ = in->pad_button(JoypadDefend);
    defendKeyDown = padDefend_;
}

void InputManager::EnableDisableTouchScrn(bool state) {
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
