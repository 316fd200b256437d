// The on-screen stick, driven by scripted touches through the UI service.
// Without a window the canvas is 1280x720 pixels, so canvas units are
// pixels with y flipped.
#include "combat/input/ui_joystick.h"

#include <gtest/gtest.h>

#include "combat/input/input_manager.h"
#include "combat/presentation_world.h"
#include "platform/ui/image.h"

namespace {

using presentation_test::PresentationWorld;

// Builds a canvas with a base image, a knob inside it and a manager, so a scripted touch runs the
// whole way from the UI through the stick to the movement event.
class JoystickTest : public PresentationWorld {
  protected:
    JoystickTest() {
        // On a phone the keys and pad are off, so the movement heard is the stick's own.
        kravok::InputManager::TouchOnlyDevice = true;
        im = &world.create_object("InputManager").add_component<kravok::InputManager>();
        auto& canvas = engine::create_canvas(world);
        // Base centred at canvas (200, 190): screen (200, 530).
        auto& base = engine::create_image(world, canvas.transform(), "Joystick", {0, 0}, {200, 190},
                                          {260, 260});
        auto& knob =
            engine::create_image(world, base.transform(), "Knob", {0.5f, 0.5f}, {0, 0}, {100, 100});
        // The knob covers the middle of the base. It must not catch touches, because the joystick
        // component sits on the base.
        knob.raycast_target = false;
        stick = &base.game_object().add_component<kravok::UIJoystick>();
        stick->handle = knob.rect_transform();
        stick->radius = 80;
        kravok::InputManager::onInputEvent.subscribe(this,
                                                     [this](engine::Vec2 d) { last_move = d; });
        world.run_frames(1);
    }

    // The knob's offset from the centre of the base, with y pointing up.
    engine::Vec2 knob() const {
        const engine::Vec3 p = stick->handle->transform().local_position();
        return {p.x, p.y};
    }

    // The base centre in screen pixels, where y runs down: 720 - 190 = 530.
    static constexpr engine::Vec2 kCentre{200, 530};
    kravok::InputManager* im = nullptr;
    kravok::UIJoystick* stick = nullptr;
    engine::Vec2 last_move;
};

TEST_F(JoystickTest, AFingerGivesADirectionOnlyAndARestingFingerKeepsIt) {
    script().touch_down(0, {kCentre.x + 30, kCentre.y - 30});  // up and right, short of the rim
    world.run_frames(1);
    EXPECT_NEAR(knob().x, 30, 0.5f);
    EXPECT_NEAR(knob().y, 30, 0.5f);
    EXPECT_NEAR(im->dir.length(), 1.0f, 1e-5f);  // a unit vector whatever the distance
    EXPECT_NEAR(last_move.x, 0.7071f, 1e-3f);
    // Unlike the direction, this keeps the distance: 42.4 pixels of a radius of 80 gives about
    // 0.53.
    EXPECT_NEAR(stick->Coordinates().length(), 30 * 1.41421f / 80, 1e-2f);

    // No touch moves are sent in these frames, so the direction has to be kept from the earlier
    // touch.
    world.run_frames(20);  // resting, not moving
    EXPECT_NEAR(last_move.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(last_move.y, 0.7071f, 1e-3f);
}

TEST_F(JoystickTest, TheKnobStopsAtTheRim) {
    script().touch_down(0, kCentre);
    world.run_frames(1);
    // 300 pixels left of the centre is far past the radius, so the knob is held at -80 and the
    // coordinate at -80 / 80 = -1.
    script().touch_move(0, {kCentre.x - 300, kCentre.y});
    world.run_frames(1);
    EXPECT_NEAR(knob().x, -80, 0.5f);
    EXPECT_NEAR(knob().y, 0, 0.5f);
    EXPECT_NEAR(stick->Coordinates().x, -1, 1e-4f);
    EXPECT_NEAR(last_move.x, -1, 1e-4f);
}

TEST_F(JoystickTest, ReleasingStopsAtOnceWhileTheKnobGlidesBack) {
    script().touch_down(0, {kCentre.x + 60, kCentre.y});
    world.run_frames(2);
    script().touch_up(0);
    world.run_frames(1);
    EXPECT_TRUE(stick->returnToStartPos);
    // The movement must be exactly zero one frame after the release, while the knob is still away
    // from the centre.
    EXPECT_EQ(last_move.x, 0);
    EXPECT_EQ(last_move.y, 0);
    const float first = knob().x;
    EXPECT_GT(first, 1.0f);  // still on its way
    world.run_frames(5);
    EXPECT_LT(knob().x, first);
    EXPECT_GT(knob().x, 0);
    world.run_seconds(3);
    EXPECT_LT(knob().length(), 0.01f);
}

TEST_F(JoystickTest, ALongFrameDoesNotFlingTheKnobPastTheCentre) {
    script().touch_down(0, {kCentre.x + 60, kCentre.y});
    world.run_frames(2);
    script().touch_up(0);
    world.run_frames(1, 0.3f);  // 8 per second x 0.3 s would overshoot to -84
    // The step would be 60 x 8 x 0.3 = 144, more than the 60 that are left, so it has to be
    // limited to end between the centre and the start.
    EXPECT_GE(knob().x, 0);
    EXPECT_LE(knob().x, 60);
}

TEST_F(JoystickTest, AfterTheLevelEndsTouchesAreIgnoredAndTheKnobStays) {
    script().touch_down(0, {kCentre.x + 50, kCentre.y});
    world.run_frames(2);
    // Set while the finger is down, so both the later move and the release must be ignored. The
    // knob stays at 50 and no glide begins.
    kravok::GameManager::is_game_ended = true;
    script().touch_move(0, {kCentre.x - 50, kCentre.y});
    world.run_frames(1);
    script().touch_up(0);
    world.run_frames(10);
    EXPECT_NEAR(knob().x, 50, 0.5f);
    EXPECT_FALSE(stick->returnToStartPos);
}

}  // namespace
