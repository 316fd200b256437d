// Time to live, the flicker before removal and the blob shadow.

#include <gtest/gtest.h>

#include "effects/flicker_effect.h"
#include "effects/simple_blob_shadow.h"
#include "effects/time_to_live.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/render/renderers.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// Small helpers that act on their own each frame are given a few frames or seconds, and then the
// world is checked for what they removed, hid or moved. Timed effects are checked shortly before
// and shortly after the moment they should act, which leaves room for frame steps. The shadow
// tests share a scene with a ground box and a bone that is moved by hand.
TEST(TimeToLive, RemovesItsObjectAfterItsLifeTime) {
    TestWorld world;
    world.create_object("puff").add_component<kravok::TimeToLive>().LifeTime = 0.5f;
    world.run_seconds(0.45f);
    EXPECT_NE(world.find("puff"), nullptr);
    world.run_seconds(0.1f);
    EXPECT_EQ(world.find("puff"), nullptr);
}

TEST(FlickerEffect, BlinksAfterItsPauseAndEndsHiddenAboutDurationLater) {
    TestWorld world;
    engine::GameObject& item = world.create_object("item");
    // The graphics are a child object, so blinking can switch them off while the item and its
    // flicker component stay active.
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
    // 110 frames on top of the 0.95 s pause reach about 2.78 s, still inside the 1 s pause plus 2
    // s of blinking, so the item must exist. The 0.4 s after that passes the end at 3 s.
    for (int i = 0; i < 110; ++i) {  // about 1.8 s of blinking
        world.run_frames(1);
        // Counts switches between shown and hidden; the limit of 10 proves steady blinking without
        // fixing its exact rhythm.
        if (gfx.active_self() != was) ++changes;
        was = gfx.active_self();
    }
    EXPECT_GT(changes, 10);
    EXPECT_NE(world.find("item"), nullptr);
    world.run_seconds(0.4f);
    EXPECT_EQ(world.find("item"), nullptr);
}

TEST(FlickerEffect, ANonPositiveDurationEndsAtOnceInsteadOfNever) {
    TestWorld world;
    engine::GameObject& item = world.create_object("item");
    engine::GameObject& gfx = world.create_object("gfx", &item.transform());
    auto& flicker = item.add_component<kravok::FlickerEffect>();
    flicker.pauzeBeforeStart = 0;
    // A negative duration has to count as already over. The graphics end up hidden, while the item
    // stays because DestroyOnFinish was not set.
    flicker.Duration = -1;
    flicker.GFX = {&gfx};
    world.run_frames(3);
    EXPECT_FALSE(gfx.active_self());
    EXPECT_NE(world.find("item"), nullptr);
}

// The ground is a box 1 thick centred at y = -0.5, so its top lies at y = 0 and heights can be
// read directly from the bone's position. It sits on the Environment layer, the one layer in the
// shadow's mask. The first frame runs here, so that a test starts with everything set up and only
// has to move the bone.
struct ShadowScene {
    TestWorld world;
    engine::GameObject& bone = world.create_object("hips");
    engine::GameObject& shadow = world.create_object("shadow");
    engine::BoxRenderer& disc = shadow.add_component<engine::BoxRenderer>();
    kravok::SimpleBlobShadow& blob = shadow.add_component<kravok::SimpleBlobShadow>();
    ShadowScene() {
        world.add_service<engine::Physics>();
        engine::GameObject& ground = world.create_object("ground");
        ground.set_layer(engine::layer::Environment);
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::BoxCollider>().set_size({50, 1, 50});
        blob.FollowBone = &bone;
        blob.GroundLayerMask = engine::LayerMask::of(engine::layer::Environment);
        blob.Yoffset = 0.05f;
        world.run_frames(1);
    }
};

TEST(SimpleBlobShadow, LiesOnTheGroundAndGrowsWithHeight) {
    ShadowScene s;
    s.bone.transform().set_position({2, 1, 0});
    s.world.run_frames(1);
    EXPECT_TRUE(s.disc.enabled());
    // The shadow takes its height from the ground plus Yoffset, not from the bone, while its x
    // follows the bone.
    EXPECT_NEAR(s.shadow.transform().position().y, 0.05f, 1e-3);
    EXPECT_NEAR(s.shadow.transform().position().x, 2.0f, 1e-3);
    EXPECT_NEAR(s.shadow.transform().local_scale().x, 1.5f, 1e-3);  // 1 + 1 / 2
}

TEST(SimpleBlobShadow, DisappearsWhenTheBoneIsBeyondRayDist) {
    ShadowScene s;
    // At a height of 12 the ground is out of the ray's reach, so the renderer is switched off. The
    // shadow object stays alive, which lets it come back by itself once the bone is down at 3.
    s.bone.transform().set_position({0, 12, 0});
    s.world.run_frames(1);
    EXPECT_FALSE(s.disc.enabled());
    s.bone.transform().set_position({0, 3, 0});
    s.world.run_frames(1);
    EXPECT_TRUE(s.disc.enabled());
}

}  // namespace
