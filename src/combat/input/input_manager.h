#pragma once
// Turns the player's keyboard, game pad and on-screen controls into two
// shared streams: a movement direction raised every frame (onInputEvent)
// and discrete combat actions (onCombatInputEvent), plus one flag saying
// whether defend is held. The events are static: they outlive any one
// InputManager and reach every subscriber, in subscription order.
//
// On a phone the touch controls are the only input, so start switches the
// keyboard and game pad off whatever the template says. A desktop has no
// touch screen (the mouse stands in for a finger), so there start leaves
// keyboard and game pad on beside the touch controls. With several readers
// on, none may cancel another: a reader steers (writes `dir`) only while its
// device points somewhere, and for one frame after, to bring the fighter to
// a stop; defend is held while any device holds it.

#include "combat/input/input_action.h"
#include "combat/input/input_type.h"
#include "platform/core/engine.h"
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

    engine::Key Left = engine::Key::Left;
    engine::Key Right = engine::Key::Right;
    engine::Key Up = engine::Key::Up;
    engine::Key Down = engine::Key::Down;
    engine::Key PunchKey = engine::Key::Z;
    engine::Key KickKey = engine::Key::X;
    engine::Key DefendKey = engine::Key::C;
    engine::Key JumpKey = engine::Key::Space;
    // Game-pad buttons as the platform numbers the first pad's buttons.
    int JoypadPunch = 2;
    int JoypadKick = 3;
    int JoypadDefend = 1;
    int JoypadJump = 0;

    static inline InputEventHandler onInputEvent;
    static inline CombatInputEventHandler onCombatInputEvent;

    engine::Ref<UIManager> _UIManager;
    // The touch stick's direction (the keyboard and pad readers write it too).
    engine::Vec2 dir;
    bool TouchScreenActive = false;
    static inline bool defendKeyDown = false;

    // True on a phone build: touch only, as the game was made for phones.
    static constexpr bool kTouchOnlyBuild =
#if defined(__ANDROID__)
        true;
#else
        false;
#endif
    // Whether start switches keyboard and pad off. The build decides; tests
    // set it to try both (and reset it).
    static inline bool TouchOnlyDevice = kTouchOnlyBuild;
    // The hold-to-defend touch button's state on a desktop, where it is
    // merged with the keys instead of overwriting them.
    static inline bool touchDefendDown = false;

    static void InputEvent(engine::Vec2 dir);
    static void CombatInputEvent(INPUTACTION action);
    static void OnDefendButtonPress(bool state) {
        defendKeyDown = state;
    }
    bool isDefendKeyDown() const {
        return defendKeyDown;
    }

    void start() override;
    void update() override;

    void KeyboardControls();
    void JoyPadControls();
    void EnableDisableTouchScrn(bool state);

  private:
    const engine::Input* input() const;
    // Several readers on at once (the desktop).
    bool merging() const;
    void steer(engine::Vec2 device_dir, bool& steered_last_frame);

    bool keyboardSteered_ = false;
    bool padSteered_ = false;
    bool keyboardDefend_ = false;
    bool padDefend_ = false;
};

}  // namespace kravok
