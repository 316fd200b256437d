// Scene loads: synchronous, and in the background with held activation.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::kFrame;
using testing_support::TestWorld;

// Registers "menu", with no preparation steps, and "level", with three. Each step adds one to
// *prepared, so a test can tell whether they ran; the pointer must stay valid for as long as they
// can run.
void register_scenes(engine::World& world, int* prepared) {
    world.scenes().register_scene(
        {"menu", 1, [](engine::World& w) { w.create_object("menu thing"); }, {}});
    engine::SceneDefinition level{
        "level", 2, [](engine::World& w) { w.create_object("level thing"); }, {}};
    // Three steps share the 0.9 of progress that comes before activation, hence 0.3, 0.6 and 0.9
    // in the background load.
    for (int i = 0; i < 3; ++i)
        level.preparation.push_back([prepared](engine::World&) { ++*prepared; });
    world.scenes().register_scene(std::move(level));
}

TEST(Scenes, BackgroundLoadReportsProgressUpToNineTenthsAndWaitsWhenHeld) {
    TestWorld world;
    int prepared = 0;
    register_scenes(world, &prepared);
    world.scenes().load("menu");
    world.step(kFrame);

    auto load = world.scenes().load_async("level");
    // Held before any frame runs, so the new scene cannot replace the menu while progress is being
    // sampled.
    load->set_allow_scene_activation(false);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    // Three frames for the three steps, then three more to show that a held load stays at 0.9.
    for (int i = 0; i < 6; ++i) {
        world.step(kFrame);
        seen.push_back(load->progress());
    }
    EXPECT_FLOAT_EQ(seen[0], 0.3f);
    EXPECT_FLOAT_EQ(seen[1], 0.6f);
    EXPECT_FLOAT_EQ(seen[2], 0.9f);
    EXPECT_FLOAT_EQ(seen[5], 0.9f);
    EXPECT_EQ(prepared, 3);
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(world.scenes().active_name(), "menu");
    EXPECT_NE(world.find("menu thing"), nullptr);

    load->set_allow_scene_activation(true);
    world.step(kFrame);
    EXPECT_TRUE(load->is_done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(world.scenes().active_name(), "level");
    EXPECT_EQ(world.find("menu thing"), nullptr);
    EXPECT_NE(world.find("level thing"), nullptr);
}

TEST(Scenes, LoadTakesEffectInTheNextFrameAndRestartsTheLevelClock) {
    TestWorld world;
    int prepared = 0;
    register_scenes(world, &prepared);
    world.scenes().load("menu");
    world.run_seconds(1.0f);
    // The load takes effect in the first of these frames, where the level clock reads 0, so a
    // second of frames leaves it one kFrame short.
    EXPECT_NEAR(world.time().time_since_level_load(), 1.0f - kFrame, 1e-4);
    world.scenes().load("level");
    EXPECT_EQ(world.scenes().active_name(), "menu");
    world.step(kFrame);
    EXPECT_EQ(world.scenes().active_name(), "level");
    EXPECT_FLOAT_EQ(world.time().time_since_level_load(), 0.0f);
    EXPECT_EQ(prepared, 0);  // a plain load prepares nothing ahead
}

TEST(Scenes, ReloadingTheActiveSceneBuildsItAfresh) {
    TestWorld world;
    int builds = 0;
    world.scenes().register_scene({"1",
                                   3,
                                   [&builds](engine::World& w) {
                                       ++builds;
                                       w.create_object("level root");
                                   },
                                   {}});
    world.scenes().load("1");
    world.step(kFrame);
    int first_handle = world.scenes().active_handle();
    world.scenes().load(world.scenes().active_name());
    world.step(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(world.scenes().active_handle(), first_handle);
    // A single root shows that the first build's object went away; had it stayed, there would be
    // two.
    EXPECT_EQ(world.root_objects().size(), 1u);
}

TEST(Scenes, UnknownSceneIsLoggedAndNeverLoads) {
    TestWorld world;
    engine::LogCapture logs;
    // Even an unregistered name yields an object that can be polled. A caller that waits for
    // is_done() alone would wait forever, so valid() has to be checked too.
    auto load = world.scenes().load_async("nowhere");
    world.run_frames(3);
    EXPECT_FALSE(load->valid());
    EXPECT_FALSE(load->is_done());
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    EXPECT_EQ(logs.count(engine::LogLevel::Error, "'nowhere' couldn't be loaded"), 1);
}

}  // namespace
