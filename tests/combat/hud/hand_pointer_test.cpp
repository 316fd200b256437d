// The hand pointer that tells the player to walk on.

#include <gtest/gtest.h>

#include "combat/hud/hand_pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

TEST(HandPointer, WaitsThenPulsesInCyclesUntilDeactivated) {
    TestWorld world;
    engine::GameObject& canvas = world.create_object("canvas");
    canvas.add_component<engine::Canvas>();
    engine::GameObject& hand_object = world.create_object("hand", &canvas.transform());
    auto& image = hand_object.add_component<engine::Image>();
    auto& hand = world.create_object("pointer").add_component<kravok::HandPointer>();
    hand.sprite = &image;
    hand.speed = 2.0f;  // half-second cycles
    hand.delayBeforeStart = 1.0f;
    hand.alphaCurve = engine::AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    world.run_frames(1);
    EXPECT_FALSE(image.enabled());

    hand.ActivateHandPointer();
    world.run_seconds(0.9f);
    EXPECT_FALSE(image.enabled());  // still waiting
    world.run_seconds(0.35f);       // a quarter into the first cycle
    EXPECT_TRUE(image.enabled());
    EXPECT_GT(image.color.a, 0.2f);
    world.run_seconds(1.0f);  // cycles go on
    EXPECT_TRUE(image.enabled());

    hand.DeActivateHandPointer();
    world.run_seconds(0.6f);  // the running cycle finishes, no new one
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(hand.HandActive);
}

}  // namespace
