// The input readers: which device wins, what is normalised, how jump
// repeats, the defend flag, the touch screen, and the on-screen buttons.
#include "combat/input/input_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/hud/ui_manager.h"
#include "combat/input/control_bindings.h"
#include "combat/input/ui_button.h"
#include "combat/presentation_world.h"
#include "platform/input/pad_buttons.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace {

using kravok::INPUTACTION;
using kravok::InputManager;
using presentation_test::PresentationWorld;

// Records what the manager raises on its two static events, one list per event, so tests compare
// whole sequences rather than single callbacks.
class InputTest : public PresentationWorld {
  protected:
    InputTest() {
        // The events belong to the class, not to an instance, so subscribing before any manager
        // exists still hears each one a test creates later.
        InputManager::onInputEvent.subscribe(this, [this](engine::Vec2 d) { moves.push_back(d); });
        InputManager::onCombatInputEvent.subscribe(this,
                                                   [this](INPUTACTION a) { actions.push_back(a); });
    }

    // Builds a manager that has already started. The device flag is set before the first frame
    // because start reads it, and the events of that frame are dropped so that tests count from
    // empty lists. Use flags a test changes afterwards are not overwritten by start.
    InputManager& make_input(bool touch_only) {
        InputManager::TouchOnlyDevice = touch_only;
        auto& im = world.create_object("InputManager").add_component<InputManager>();
        world.run_frames(1);  // start
        clear();
        return im;
    }
    void clear() {
        moves.clear();
        actions.clear();
    }
    // Runs one frame and returns the movement events it raised.
    std::vector<engine::Vec2> frame() {
        // Emptying first limits the result to this one frame. It empties the actions too, so a
        // test that counts actions must read them before calling this.
        clear();
        world.run_frames(1);
        return moves;
    }

    std::vector<engine::Vec2> moves;
    std::vector<INPUTACTION> actions;
};

// Both halves run start once, first with the phone flag set and then with it cleared.
TEST_F(InputTest, StartForcesTouchOnAndKeysOffOnlyOnAPhone) {
    auto& phone = make_input(true);
    EXPECT_TRUE(phone.UseTouchScreenInput);
    EXPECT_FALSE(phone.UseKeyboardInput);
    EXPECT_FALSE(phone.UseJoypadInput);

    // The flags are changed before the first frame, so finding them true afterwards shows that
    // start sets them and does not keep what was there.
    auto& tmpl = world.create_object("desktop").add_component<InputManager>();
    tmpl.UseKeyboardInput = false;
    tmpl.UseTouchScreenInput = false;
    InputManager::TouchOnlyDevice = false;
    world.run_frames(1);
    EXPECT_TRUE(tmpl.UseTouchScreenInput);
    EXPECT_TRUE(tmpl.UseKeyboardInput);
    EXPECT_TRUE(tmpl.UseJoypadInput);
}

TEST_F(InputTest, KeyboardPrecedenceAndTheNormalisedDiagonal) {
    auto& im = make_input(false);
    // With the pad off and the touch direction at zero, only the keys can steer.
    im.UseJoypadInput = false;
    struct Case {
        std::vector<engine::Key> held;
        // The expected direction before normalising. Opposite keys do not cancel out: one of them
        // wins.
        engine::Vec2 keys;
    } cases[] = {
        {{engine::Key::Left}, {-1, 0}},
        {{engine::Key::Left, engine::Key::Right}, {1, 0}},  // right wins
        {{engine::Key::Up, engine::Key::Down}, {0, -1}},    // down wins
        {{engine::Key::Right, engine::Key::Up}, {1, 1}},
    };
    for (const Case& c : cases) {
        for (engine::Key k : c.held) script().press(k);
        auto events = frame();
        // One event, as long on a diagonal as a thumb's.
        ASSERT_EQ(events.size(), 1u);
        // {1, 1} has length 1.4142, so each part is expected as 0.7071. A case with no direction
        // cannot go in this table, because its length would be a divisor of zero.
        const float len = c.keys.length();
        EXPECT_NEAR(events[0].x, c.keys.x / len, 1e-6f);
        EXPECT_NEAR(events[0].y, c.keys.y / len, 1e-6f);
        for (engine::Key k : c.held) script().release(k);
        // Frames with nothing held, so the next case starts from rest.
        world.run_frames(2);
    }
}

TEST_F(InputTest, KeyboardActionsOnceAPressAndPadJumpEveryFrameHeld) {
    make_input(false);
    script().connect_pad(true);
    // Space and pad button 0 go down before the first of the five frames, and both raise JUMP by
    // separate rules. The punch and kick keys join one frame later and stay held for the other
    // four.
    script().press(engine::Key::Space);
    script().press_pad_button(0);
    world.run_frames(1);
    script().press(engine::Key::Z);
    script().press(engine::Key::X);
    world.run_frames(4);
    int jumps = 0, punches = 0, kicks = 0;
    for (INPUTACTION a : actions) {
        // Each comparison adds 0 or 1, so one pass counts all three actions.
        jumps += a == INPUTACTION::JUMP;
        punches += a == INPUTACTION::PUNCH;
        kicks += a == INPUTACTION::KICK;
    }
    // Five frames: the key's jump once, the held pad button's every frame.
    EXPECT_EQ(jumps, 1 + 5);
    EXPECT_EQ(punches, 1);
    EXPECT_EQ(kicks, 1);
}

TEST_F(InputTest, ThePadStickIsNormalisedAndZeroStaysZero) {
    auto& im = make_input(true);
    // Start switched the pad off for a phone. Turning it on now leaves the stick as the only
    // device that points anywhere.
    im.UseJoypadInput = true;
    script().connect_pad(true);
    // Half a push on both axes has length 0.707 and must be stretched to 1, so a light push moves
    // as fast as a full one.
    script().set_axis(engine::kAxisHorizontal, 0.5f);
    script().set_axis(engine::kAxisVertical, 0.5f);
    auto events = frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].length(), 1.0f, 1e-5f);
    EXPECT_GT(events[0].x, 0);
    // A resting stick still raises its one event. The comparison with zero is exact, since
    // dividing a zero vector by its own length would give NaN.
    script().set_axis(engine::kAxisHorizontal, 0);
    script().set_axis(engine::kAxisVertical, 0);
    events = frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].x, 0);
    EXPECT_EQ(events[0].y, 0);
}

TEST_F(InputTest, OnAPhoneOnlyTheTouchDirectionIsRaised) {
    auto& im = make_input(true);
    // Set by hand in place of the on-screen stick. The length is 5, so {3, 4} becomes {0.6, 0.8}.
    im.dir = {3, 4};
    auto events = frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].x, 0.6f, 1e-6f);
    EXPECT_NEAR(events[0].y, 0.8f, 1e-6f);
    script().press(engine::Key::Right);  // ignored: keys are off
    events = frame();
    EXPECT_NEAR(events.back().x, 0.6f, 1e-6f);
}

// Every frame one movement event, from the device whose direction changed
// last among those pointing somewhere; none pointing gives zero.
TEST_F(InputTest, OnADesktopEachFrameRaisesOneEventFromTheDeviceInUse) {
    auto& im = make_input(false);
    script().connect_pad(true);
    using engine::Key;
    // One change of the devices and what the next frame must report: the direction heard and the
    // device it came from.
    struct Step {
        const char* what;
        std::function<void()> act;
        engine::Vec2 heard;
        kravok::INPUTTYPE from;
    };
    // The steps build on each other and cannot be reordered. Left, for example, stays held from
    // the second step until it is released after the finger has taken over.
    const Step steps[] = {
        {"nothing held", [] {}, {0, 0}, kravok::INPUTTYPE::KEYBOARD},
        {"keys", [&] { script().press(Key::Left); }, {-1, 0}, kravok::INPUTTYPE::KEYBOARD},
        {"keys held, pad resting", [] {}, {-1, 0}, kravok::INPUTTYPE::KEYBOARD},
        {"pad pushed over the keys",
         [&] { script().set_axis(engine::kAxisVertical, 1); },
         {0, 1},
         kravok::INPUTTYPE::JOYPAD},
        {"pad let go: the keys still held steer",
         [&] { script().set_axis(engine::kAxisVertical, 0); },
         {-1, 0},
         kravok::INPUTTYPE::KEYBOARD},
        {"a finger on the stick",
         [&] {
             // Three units long, so hearing {0, -1} also shows that the touch direction is
             // normalised here.
             im.dir = {0, -3};
         },
         {0, -1},
         kravok::INPUTTYPE::TOUCHSCREEN},
        {"keys let go: the resting finger steers on",
         [&] { script().release(Key::Left); },
         {0, -1},
         kravok::INPUTTYPE::TOUCHSCREEN},
        {"keys pressed again take over",
         [&] { script().press(Key::Right); },
         {1, 0},
         kravok::INPUTTYPE::KEYBOARD},
        {"all let go",
         [&] {
             script().release(Key::Right);
             im.dir = {};
         },
         {0, 0},
         kravok::INPUTTYPE::KEYBOARD},
    };
    for (const Step& step : steps) {
        step.act();
        const auto events = frame();
        ASSERT_EQ(events.size(), 1u) << step.what;
        EXPECT_NEAR(events[0].x, step.heard.x, 1e-6f) << step.what;
        EXPECT_NEAR(events[0].y, step.heard.y, 1e-6f) << step.what;
        // Read after the frame, so it names the device chosen for the event just checked. With
        // nothing pointing anywhere it is expected to be the keyboard.
        EXPECT_EQ(im.steeringInput(), step.from) << step.what;
    }
}

TEST_F(InputTest, DefendFlagOnAPhoneFollowsTheLastReaderOfTheFrame) {
    auto& im = make_input(true);
    // Start turned the keys off for a phone; they are needed here as a second reader that competes
    // with the button.
    im.UseKeyboardInput = true;
    auto& button = world.create_object("defend").add_component<kravok::UIButton>();
    button.updateEveryFrame = true;
    button.pressed = true;
    world.run_frames(1);
    // The button updates after the input manager here and overwrites the keys.
    EXPECT_TRUE(InputManager::defendKeyDown);
    EXPECT_TRUE(im.isDefendKeyDown());
    button.pressed = false;
    // The key is held while the button is up. The button writes the flag last, so its false
    // replaces the true from the key.
    script().press(engine::Key::C);
    world.run_frames(1);
    EXPECT_FALSE(InputManager::defendKeyDown);
}

// Unlike on a phone, the readers are combined: the flag is true when at least one of key, pad
// button and touch button is held.
TEST_F(InputTest, DefendFlagOnADesktopIsHeldWhileAnyDeviceHoldsIt) {
    make_input(false);
    script().connect_pad(true);
    auto& button = world.create_object("defend").add_component<kravok::UIButton>();
    button.updateEveryFrame = true;
    struct Case {
        bool key, pad, touch, held;
    } cases[] = {{false, false, false, false},
                 {true, false, false, true},
                 {false, true, false, true},
                 {false, false, true, true},
                 {true, true, true, true}};
    for (const Case& c : cases) {
        // All cases share one world, so each sets every device explicitly, pressed or released.
        // Otherwise a key held in one case would leak into the next.
        c.key ? script().press(engine::Key::C) : script().release(engine::Key::C);
        c.pad ? script().press_pad_button(1) : script().release_pad_button(1);
        button.pressed = c.touch;
        world.run_frames(2);  // the button may update after the reader
        EXPECT_EQ(InputManager::defendKeyDown, c.held) << c.key << c.pad << c.touch;
    }
}

TEST_F(InputTest, ButtonsRaiseTheirActionsOncePerPressAndRelease) {
    make_input(true);
    auto& button = world.create_object("kick").add_component<kravok::UIButton>();
    button.actionDown = INPUTACTION::KICK;
    // NONE is raised like other actions, so the release shows up as a second entry in the list.
    button.actionUp = INPUTACTION::NONE;
    world.run_frames(1);
    clear();
    button.on_pointer_down({});
    world.run_frames(10);  // held: no repeat
    // No frame runs between this and the checks, so the release must raise its action straight
    // from the pointer call.
    button.on_pointer_up({});
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], INPUTACTION::KICK);
    EXPECT_EQ(actions[1], INPUTACTION::NONE);
    EXPECT_FALSE(button.pressed);
}

TEST_F(InputTest, TheTouchScreenIsShownOnceWithoutHidingOthers) {
    auto& ui_object = world.create_object("UI");
    auto& touch = world.create_object("TouchScreenControls", &ui_object.transform());
    auto& other = world.create_object("Other", &ui_object.transform());
    auto& switcher = ui_object.add_component<kravok::UIManager>();
    switcher.UIMenus = {{"TouchScreenControls", &touch}, {"Other", &other}};
    // Starts with the touch controls hidden and the other screen shown. A way of showing the
    // controls that closed other screens would then be noticed.
    switcher.DisableAllScreens();
    other.set_active(true);

    auto& im = make_input(true);
    EXPECT_TRUE(im.TouchScreenActive);
    EXPECT_TRUE(touch.active_self());
    EXPECT_TRUE(other.active_self());

    touch.set_active(false);  // shown once only: not shown again
    world.run_frames(3);
    EXPECT_FALSE(touch.active_self());

    // Turning touch input off hides the controls on the next frame, even though they were shown
    // again by hand, and leaves the other screen alone.
    im.UseTouchScreenInput = false;
    touch.set_active(true);
    world.run_frames(1);
    EXPECT_FALSE(im.TouchScreenActive);
    EXPECT_FALSE(touch.active_self());
    EXPECT_TRUE(other.active_self());
}

}  // namespace

namespace {

// The keys and buttons come from the player's bindings when the level
// starts and follow them at once when they change; the d-pad moves while
// the stick rests.
TEST_F(InputTest, TheBoundKeysDriveTheFightAndFollowARebind) {
    auto& prefs = world.add_service<engine::PreferencesStore>();
    // Stored before the manager is made, because the bindings are read when it starts.
    prefs.set_string(kravok::pref::key_binding("punch"), "q");
    auto& im = make_input(false);
    EXPECT_EQ(im.PunchKey, engine::Key::Q);
    script().tap(engine::Key::Q);
    world.run_frames(2);
    EXPECT_EQ(actions, std::vector<INPUTACTION>{INPUTACTION::PUNCH});
    clear();
    script().tap(engine::Key::Z);
    world.run_frames(2);
    EXPECT_TRUE(actions.empty()) << "the old key does nothing now";

    kravok::ControlBindings b = kravok::stored_bindings(prefs);
    // Q already belongs to punch, so the two actions trade keys: kick gets Q and punch gets the X
    // that kick had.
    b.bind_key(kravok::ControlAction::Kick, engine::Key::Q);  // punch goes to X
    // The running manager must pick this up without being restarted.
    kravok::store_bindings(prefs, b);
    script().tap(engine::Key::Q);
    script().tap(engine::Key::X);
    world.run_frames(2);
    // Q, now the kick, was tapped first, yet the punch is listed first: the order of the events is
    // not the order of the taps.
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::KICK}));

    script().connect_pad(true);
    // The stick axes are left at rest, so the direction can only come from the d-pad.
    script().press_pad_button(engine::pad::DpadRight);
    const auto events = frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (engine::Vec2{1, 0}));
    script().release_pad_button(engine::pad::DpadRight);
}

}  // namespace
