#pragma once
// Turns the player's keyboard, game pad and on-screen controls into two
// shared streams: a movement direction raised once every frame
// (onInputEvent) and discrete combat actions (onCombatInputEvent), plus one
// flag saying whether defend is held. The events are static: they outlive
// any one InputManager and reach every subscriber, in subscription order.
//
// On a phone the touch controls are the only input, so start switches the
// keyboard and game pad off whatever the template says. A desktop has no
// touch screen (the mouse stands in for a finger), so there start leaves
// keyboard and game pad on beside the touch controls.
//
// However many readers are on, the fighter hears one movement event a
// frame, from one device, exactly as a lone reader would raise it: each
// event turns the fighter and the first one in the air claims the jump's
// steering, so a second event would turn it twice as fast and a silent
// device raising zero first would take the steering from the one in use.
// The device that steers is the one whose direction changed last among
// those pointing somewhere: letting go of a key hands the fight back to a
// finger still resting on the stick. Defend is held while any device
// holds it.

#include <cstdint>

#include "combat/input/control_bindings.h"
#include "combat/input/input_action.h"
#include "combat/input/input_type.h"
#include "platform/core/engine.h"
#include "platform/input/device_kind.h"
#include "platform/input/input.h"

namespace kravok {

class UIManager;

class InputManager : public engine::Component {
  public:
    using InputEventHandler = engine::Event<engine::Vec2>;
    using CombatInputEventHandler = engine::Event<INPUTACTION>;

    bool UseKeyboardInput = true;
    bool UseJoypadInput = true;
    bool UseTouchScreenInput = true;

    // The keys and pad buttons (as the platform numbers the first pad's),
    // from the player's bindings (control_bindings.h) when the level starts
    // and again whenever the options screen changes them.
    engine::Key Left = engine::Key::Left;
    engine::Key Right = engine::Key::Right;
    engine::Key Up = engine::Key::Up;
    engine::Key Down = engine::Key::Down;
    engine::Key PunchKey = engine::Key::Z;
    engine::Key KickKey = engine::Key::X;
    engine::Key DefendKey = engine::Key::C;
    engine::Key JumpKey = engine::Key::Space;
    int JoypadPunch = 2;
    int JoypadKick = 3;
    int JoypadDefend = 1;
    int JoypadJump = 0;
    // The pad's buttons that move like the stick (the d-pad), read while
    // the stick rests.
    int JoypadLeft = 13;
    int JoypadRight = 14;
    int JoypadUp = 11;
    int JoypadDown = 12;

    static InputEventHandler onInputEvent;
    static CombatInputEventHandler onCombatInputEvent;

    engine::Ref<UIManager> _UIManager;
    // The touch stick's direction, written by UIJoystick. The keyboard and
    // pad keep their own, so a finger's direction survives their use.
    engine::Vec2 dir;
    bool TouchScreenActive = false;
    static bool defendKeyDown;

    // True on a phone build: touch only, as the game was made for phones.
    // The platform decides.
    static constexpr bool kTouchOnlyBuild = engine::kTouchOnlyDevice;
    // Whether start switches keyboard and pad off. The build decides; tests
    // set it to try both (and reset it).
    static bool TouchOnlyDevice;
    // The hold-to-defend touch button's state on a desktop, where it is
    // merged with the keys instead of overwriting them.
    static bool touchDefendDown;

    static void InputEvent(engine::Vec2 dir);
    static void CombatInputEvent(INPUTACTION action);
    static void OnDefendButtonPress(bool state) { defendKeyDown = state; }
    bool isDefendKeyDown() const { return defendKeyDown; }

    void start() override;
    void update() override;
    // Takes the keys and buttons of `bindings`.
    void UseBindings(const ControlBindings& bindings);

    // The per-frame readers: each takes its device's presses and direction;
    // update() then raises the one movement event of the frame.
    void KeyboardControls();
    void JoyPadControls();
    // Shows the touch-control screen once touch input is on, hides it when
    // touch input goes off.
    void EnableDisableTouchScrn(bool state);

    // The device whose direction this frame's movement event carried
    // (KEYBOARD also when nothing points anywhere).
    INPUTTYPE steeringInput() const { return steering_; }
    // The device the player used last: a key or pad button pressed, a
    // stick pushed, a finger or the mouse put down. The touch controls
    // until then.
    INPUTTYPE lastUsedInput() const { return lastUsed_; }

  private:
    // One device's direction and the frame in which it last changed.
    struct Steer {
        engine::Vec2 direction;
        std::uint64_t changedAt = 0;
        bool pointing() const { return direction.x != 0 || direction.y != 0; }
    };

    const engine::Input* input() const;
    // The store's bindings, when they changed since they were last taken.
    void follow_stored_bindings(bool log_problems);
    // Reports the device's direction; a new direction other than none
    // makes the device the one in use.
    void report(Steer& device, engine::Vec2 direction, INPUTTYPE type);
    void noteTouches(const engine::Input& in);
    engine::Vec2 steering_direction();

    Steer keyboard_;
    Steer pad_;
    Steer touch_;
    INPUTTYPE steering_ = INPUTTYPE::KEYBOARD;
    INPUTTYPE lastUsed_ = INPUTTYPE::TOUCHSCREEN;
    bool keyboardDefend_ = false;
    bool padDefend_ = false;
    std::uint64_t bindingsRevision_ = ~std::uint64_t{0};
};

}  // namespace kravok
