// The real input readers feeding a fighter, as a desktop player meets them:
// keyboard, game pad and a finger on the on-screen stick all on at once.
// A jump steers the same whichever device steers it, a half turn takes the
// time the turn rate says, a finger resting on the stick walks on when a
// key is let go, and a guard raised mid-turn keeps the side it is nearer.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat/fighter/facing_turn.h"
#include "combat/fighter_scene.h"
#include "combat/input/input_manager.h"
#include "combat/input/ui_button.h"
#include "combat/input/ui_joystick.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace {

using engine::Key;
using engine::Vec2;
using fighter_scene::FighterScene;
using kravok::DIRECTION;
using kravok::InputManager;
using kravok::UNITSTATE;

// Without a window the canvas is 1280x720 pixels: the stick's base is
// centred at screen (200, 530), the jump button at (1080, 600).
constexpr Vec2 kStickCentre{200, 530};
constexpr Vec2 kJumpButton{1080, 600};
constexpr int kStickFinger = 0;
constexpr int kButtonFinger = 1;

class DesktopFighter : public ::testing::Test {
  public:
    DesktopFighter() {
        InputManager::TouchOnlyDevice = false;
        engine::SdlInputOptions options;
        options.read_pads = false;
        input = &s.world.add_service<engine::SdlInput>(options);
        s.world.expose_service_as<engine::Input>(*input);
        s.world.add_service<engine::UiSystem>();
        script().connect_pad(true);

        manager = &s.world.create_object("InputManager").add_component<InputManager>();
        auto& canvas = engine::create_canvas(s.world);
        auto& base = engine::create_image(s.world, canvas.transform(), "Joystick", {0, 0},
                                          {200, 190}, {260, 260});
        auto& knob = engine::create_image(s.world, base.transform(), "Knob", {0.5f, 0.5f}, {0, 0},
                                          {100, 100});
        knob.raycast_target = false;
        auto& stick = base.game_object().add_component<kravok::UIJoystick>();
        stick.handle = knob.rect_transform();
        stick.radius = 80;
        auto& jump = engine::create_image(s.world, canvas.transform(), "JumpButton", {0, 0},
                                          {1080, 120}, {140, 140});
        jump.game_object().add_component<kravok::UIButton>().actionDown = kravok::INPUTACTION::JUMP;
        s.world.run_frames(10);  // settled on the ground
    }

    engine::ScriptedInput& script() { return input->script(); }
    float x() const { return s.fighter->transform().position().x; }
    float yaw() const { return kravok::HeadingYaw(s.fighter->transform().rotation()); }

    // A device's way of pushing towards one side of the screen (+1 right,
    // -1 left), of letting go, and of starting a jump.
    struct Device {
        const char* name;
        std::function<void(DesktopFighter&, float)> push;
        std::function<void(DesktopFighter&)> let_go;
        std::function<void(DesktopFighter&)> jump;
    };

    FighterScene s;
    engine::SdlInput* input = nullptr;
    InputManager* manager = nullptr;
};

const DesktopFighter::Device kDevices[] = {
    {"keyboard",
     [](DesktopFighter& t, float side) { t.script().press(side > 0 ? Key::Right : Key::Left); },
     [](DesktopFighter& t) {
         t.script().release(Key::Right);
         t.script().release(Key::Left);
     },
     [](DesktopFighter& t) { t.script().tap(Key::Space); }},
    {"pad",
     [](DesktopFighter& t, float side) { t.script().set_axis(engine::kAxisHorizontal, side); },
     [](DesktopFighter& t) { t.script().set_axis(engine::kAxisHorizontal, 0); },
     [](DesktopFighter& t) {
         t.script().press_pad_button(0);
         t.s.world.run_frames(1);
         t.script().release_pad_button(0);
     }},
    {"stick",
     [](DesktopFighter& t, float side) {
         // The finger lands on the centre and slides out in one frame.
         t.script().touch_down(kStickFinger, kStickCentre);
         t.script().touch_move(kStickFinger, {kStickCentre.x + 70 * side, kStickCentre.y});
     },
     [](DesktopFighter& t) { t.script().touch_up(kStickFinger); },
     [](DesktopFighter& t) {
         t.script().touch_down(kButtonFinger, kJumpButton);
         t.s.world.run_frames(1);
         t.script().touch_up(kButtonFinger);
     }},
};

TEST_F(DesktopFighter, EveryDeviceSteersAJumpAlike) {
    float travelled[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Device& device = kDevices[i];
        device.jump(*this);
        s.world.run_frames(2);
        ASSERT_TRUE(s.movement->jumpInProgress) << device.name;
        const float from = x();
        device.push(*this, 1);
        ASSERT_TRUE(s.run_until([&] { return !s.movement->jumpInProgress; }, 3)) << device.name;
        travelled[i] = from - x();  // screen right is -x
        device.let_go(*this);
        s.world.run_frames(30);
    }
    EXPECT_GT(travelled[0], 1.0f) << "the keyboard steers the jump";
    EXPECT_NEAR(travelled[1], travelled[0], 0.1f) << "the pad steers it as far";
    EXPECT_NEAR(travelled[2], travelled[0], 0.1f) << "the stick steers it as far";
}

TEST_F(DesktopFighter, AHalfTurnTakesTheTurnRatesTimeWhicheverDeviceTurns) {
    // pi radians at rotationSpeed, in whole frames of 1/60 s.
    const int expected = static_cast<int>(std::ceil(engine::kPi / s.movement->rotationSpeed * 60));
    for (const Device& device : kDevices) {
        device.push(*this, 1);  // face Right (yaw 0) first
        s.world.run_frames(30);
        device.let_go(*this);
        s.world.run_frames(5);
        ASSERT_LT(std::fabs(std::remainder(yaw(), 360.0f)), 0.5f) << device.name;

        device.push(*this, -1);
        int frames = 0;
        while (std::fabs(yaw() - 180.0f) > 0.5f && frames < 60) {
            s.world.run_frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, expected, 1) << device.name;
        device.let_go(*this);
        s.world.run_frames(5);
    }
}

TEST_F(DesktopFighter, AFingerRestingOnTheStickWalksOnWhenAKeyIsLetGo) {
    kDevices[2].push(*this, 1);
    s.world.run_frames(20);
    EXPECT_EQ(manager->steeringInput(), kravok::INPUTTYPE::TOUCHSCREEN);
    script().press(Key::Left);  // the keys take over: towards +x
    s.world.run_frames(20);
    const float turned_at = x();
    s.world.run_frames(10);
    EXPECT_GT(x(), turned_at + 0.3f);
    script().release(Key::Left);  // the finger never moved
    s.world.run_frames(5);
    const float released_at = x();
    s.world.run_frames(20);
    EXPECT_EQ(s.state(), UNITSTATE::WALK);
    EXPECT_LT(x(), released_at - 0.5f) << "the resting finger walks the fighter on to the right";
    EXPECT_EQ(manager->steeringInput(), kravok::INPUTTYPE::TOUCHSCREEN);
}

// A guard raised while turning from Right to Left keeps Left once the
// fighter is within 76 degrees of Left, Right before.
TEST_F(DesktopFighter, AGuardRaisedMidTurnKeepsTheSideItIsNearer) {
    struct Case {
        int frames_turning;
        DIRECTION kept;
    } cases[] = {
        {2, DIRECTION::Right}, {6, DIRECTION::Right}, {9, DIRECTION::Left}, {11, DIRECTION::Left}};
    for (const Case& c : cases) {
        script().press(Key::Right);
        s.world.run_frames(20);
        script().release(Key::Right);
        s.world.run_frames(3);
        ASSERT_LT(std::fabs(std::remainder(yaw(), 360.0f)), 0.5f) << "facing Right";

        script().press(Key::Left);
        s.world.run_frames(c.frames_turning);
        const float mid_turn = yaw();
        EXPECT_GE(mid_turn, 180.0f) << "turns go through yaw 270, the guard's side of the arc";
        // The arrow let go as the guard goes up, so no input turns him on.
        script().release(Key::Left);
        script().press(Key::C);
        s.world.run_frames(2);
        EXPECT_EQ(s.state(), UNITSTATE::DEFEND) << c.frames_turning;
        EXPECT_EQ(s.combat->currentDirection, c.kept)
            << "after " << c.frames_turning << " frames, at yaw " << mid_turn;
        const float settled = c.kept == DIRECTION::Left ? 180.0f : 0.0f;
        EXPECT_NEAR(std::fabs(std::remainder(yaw() - settled, 360.0f)), 0, 0.5f)
            << "the guard squares up to the side it keeps";
        script().release(Key::C);
        s.world.run_frames(3);
    }
}

}  // namespace
