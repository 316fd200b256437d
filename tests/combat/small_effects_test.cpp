// Time to live, the flicker before removal, the blob shadow and the hand
// pointer.

#include <gtest/gtest.h>

#include "combat/flicker_effect.h"
#include "combat/hand_pointer.h"
#include "combat/simple_blob_shadow.h"
#include "combat/time_to_live.h"
#include "item_fixtures.h"
#include "platform/render/renderers.h"
#include "platform/ui/canvas.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// Checks at 0.45 s and about 0.55 s bracket the 0.5 s life, leaving 0.05 s on each side. The test
// therefore does not depend on the exact frame of the removal.
TEST(TimeToLive, RemovesItsObjectAfterItsLifeTime) {
    TestWorld world;
    // LifeTime is set only after add_component has returned, so the component has to read it later
    // than that, not while it is being added.
    world.create_object("puff").add_component<kravok::TimeToLive>().LifeTime = 0.5f;
    world.run_seconds(0.45f);
    EXPECT_NE(world.find("puff"), nullptr);
    world.run_seconds(0.1f);
    EXPECT_EQ(world.find("puff"), nullptr);
}

// The pause and the duration add up: blinking runs from 1.0 s to about 3.0 s. The checks fall at
// 0.95 s, at about 2.8 s after the 110 frames, and at about 3.2 s, when the item must be gone.
TEST(FlickerEffect, BlinksAfterItsPauseAndEndsHiddenAboutDurationLater) {
    TestWorld world;
    engine::GameObject& item = world.create_object("item");
    engine::GameObject& gfx = world.create_object("gfx", &item.transform());
    auto& flicker = item.add_component<kravok::FlickerEffect>();
    flicker.pauzeBeforeStart = 1.0f;
    flicker.Duration = 2.0f;
    flicker.DestroyOnFinish = true;
    flicker.GFX = {&gfx};

    world.run_seconds(0.95f);
    EXPECT_TRUE(gfx.active_self());  // still in its pause
    int changes = 0;
    bool was = true;
    for (int i = 0; i < 110; ++i) {  // about 1.8 s of blinking
        world.run_frames(1);
        // Comparing with the previous frame counts both going dark and coming back, so one full
        // blink adds two changes.
        if (gfx.active_self() != was) ++changes;
        was = gfx.active_self();
    }
    EXPECT_GT(changes, 10);
    EXPECT_NE(world.find("item"), nullptr);
    world.run_seconds(0.4f);
    // The item is looked up by name again, because the references taken above may no longer be
    // used once the object is destroyed.
    EXPECT_EQ(world.find("item"), nullptr);
}

// With no pause and a negative duration the effect must still reach its end state within three
// frames. DestroyOnFinish is left at its default here, so the graphics are hidden but the item
// itself stays.
TEST(FlickerEffect, ANonPositiveDurationEndsAtOnceInsteadOfNever) {
    TestWorld world;
    engine::GameObject& item = world.create_object("item");
    engine::GameObject& gfx = world.create_object("gfx", &item.transform());
    auto& flicker = item.add_component<kravok::FlickerEffect>();
    flicker.pauzeBeforeStart = 0;
    flicker.Duration = -1;
    flicker.GFX = {&gfx};
    world.run_frames(3);
    EXPECT_FALSE(gfx.active_self());
    EXPECT_NE(world.find("item"), nullptr);
}

// The world is declared first because the references below it are initialised from it, in
// declaration order; moving it down would use it before it exists. The constructor body runs after
// all of them, so both components are there to be set up.
struct ShadowScene {
    TestWorld world;
    engine::GameObject& bone = world.create_object("hips");
    engine::GameObject& shadow = world.create_object("shadow");
    engine::BoxRenderer& disc = shadow.add_component<engine::BoxRenderer>();
    kravok::SimpleBlobShadow& blob = shadow.add_component<kravok::SimpleBlobShadow>();
    ShadowScene() {
        item_fixtures::physics_of(world);
        engine::GameObject& ground = world.create_object("ground");
        ground.set_layer(engine::layer::Environment);
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0. Heights in
        // these tests can then be read straight from the bone's y.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::BoxCollider>().set_size({50, 1, 50});
        blob.FollowBone = &bone;
        blob.GroundLayerMask = engine::LayerMask::of(engine::layer::Environment);
        blob.Yoffset = 0.05f;
        world.run_frames(1);
    }
};

// The bone is 1 above the ground, so the scale is 1.5. The shadow takes its x from the bone but
// its y from the ground hit plus Yoffset, 0 + 0.05.
TEST(SimpleBlobShadow, LiesOnTheGroundAndGrowsWithHeight) {
    ShadowScene s;
    s.bone.transform().set_position({2, 1, 0});
    s.world.run_frames(1);
    EXPECT_TRUE(s.disc.enabled());
    EXPECT_NEAR(s.shadow.transform().position().y, 0.05f, 1e-3);
    EXPECT_NEAR(s.shadow.transform().position().x, 2.0f, 1e-3);
    EXPECT_NEAR(s.shadow.transform().local_scale().x, 1.5f, 1e-3);  // 1 + 1 / 2
}

// The ray length is left at its default, which has to lie between 3 and 12 for this to hold. Only
// the renderer is switched off, so the same shadow can come back when the bone does.
TEST(SimpleBlobShadow, DisappearsWhenTheBoneIsBeyondRayDist) {
    ShadowScene s;
    s.bone.transform().set_position({0, 12, 0});
    s.world.run_frames(1);
    EXPECT_FALSE(s.disc.enabled());
    s.bone.transform().set_position({0, 3, 0});
    s.world.run_frames(1);
    EXPECT_TRUE(s.disc.enabled());
}

// Times count from activation: the delay ends at 1.0 s and cycles last 0.5 s. The checks fall at
// 0.9 s, at 1.25 s in the middle of the first cycle, and at 2.25 s in the middle of the third.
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
    // Alpha rises from 0 to its peak at the middle of a cycle and is back at 0 at its end. The
    // check at 1.25 s lands near that peak, so the bound of 0.2 leaves plenty of room.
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
    // The wait is longer than one whole 0.5 s cycle, so the running one has ended wherever it
    // stood when the pointer was deactivated.
    world.run_seconds(0.6f);  // the running cycle finishes, no new one
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(hand.HandActive);
}

}  // namespace
