// The animation step: who advances, on which clock, and loading controllers
// and clip files from the asset folder once per world.
#include "platform/anim/animation_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "anim_fixture.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/clip_player.h"
#include "platform/core/log.h"

namespace {

// Tests the animation service with the simplest possible player, one that adds up the time it is
// given, and then the loading of controllers and clips through a world's asset folder. The loading
// tests write their own files into a temporary folder and point a world at it, so the outcome
// depends on those files and on the copies built into the program. Errors are checked twice where
// it matters: in the caller's error string and in the captured log.
struct Ticker : engine::AnimationPlayer {
    float total = 0;
    void advance(float delta) override { total += delta; }
};

TEST(AnimationService, AdvancesEnabledPlayersOnScaledOrRealTime) {
    testing_support::TestWorld world;
    world.add_service<engine::AnimationService>();
    auto& scaled = world.create_object("a").add_component<Ticker>();
    auto& real = world.create_object("b").add_component<Ticker>();
    real.unscaled_time = true;
    world.time().set_time_scale(0.5f);
    // 60 frames make one real second, so at half speed the scaled player gets 0.5 and the unscaled
    // one 1.0.
    world.run_frames(60);
    EXPECT_NEAR(scaled.total, 0.5f, 1e-4f);
    EXPECT_NEAR(real.total, 1.0f, 1e-4f);

    // Two separate ways to be left out: first the component is disabled, then it is enabled again
    // on an inactive object. The total must stand still in both.
    scaled.set_enabled(false);
    world.run_frames(60);
    EXPECT_NEAR(scaled.total, 0.5f, 1e-4f);
    scaled.set_enabled(true);
    scaled.game_object().set_active(false);
    world.run_frames(60);
    EXPECT_NEAR(scaled.total, 0.5f, 1e-4f);
    scaled.game_object().set_active(true);
    // Another half second brings 0.5 to 1.0. Had switching it off and on registered the player
    // twice, the total would be 1.5.
    world.run_frames(60);
    EXPECT_NEAR(scaled.total, 1.0f, 1e-4f);  // back, and advanced once a frame, not twice
    world.destroy(&real.game_object());
    world.run_frames(2);
    // Only the scaled player is left; a destroyed one must not stay in the service's list.
    EXPECT_EQ(engine::AnimationService::of(world)->player_count(), 1u);
}

// A temporary asset folder that lives as long as the object. Its name includes the running test's
// name, which keeps tests apart, so it can only be made inside a test: outside one there is no
// current test info.
struct AssetFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("kravok_anim_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Makes the anim folder too, since write() opens files but creates no folders.
    AssetFolder() { std::filesystem::create_directories(root / "anim"); }
    ~AssetFolder() { std::filesystem::remove_all(root); }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a world reads it.
        std::ofstream(root / name) << text;
    }
};

TEST(AnimAssets, LoadsAControllerWithItsClipFilesOnce) {
    AssetFolder folder;
    // The controller names this file by its path from the asset root, not from its own folder.
    folder.write("anim/c.json", R"({"clips": [{"name": "idle", "length": 1, "loop": true}]})");
    folder.write("anim/u.json",
                 R"({"clips": ["anim/c.json"], "states": [{"name": "idle", "clip": "idle"}]})");
    engine::World world(engine::WorldOptions{1, {folder.root, {}, {}}});
    world.add_service<engine::AnimationService>();
    auto a = engine::controller_asset(world, "anim/u.json");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->states[0].clip->name, "idle");
    EXPECT_EQ(engine::controller_asset(world, "anim/u.json"), a);  // shared
    // The library inside the controller and the one asked for by name must be the same object, so
    // the clip file is parsed once for both.
    EXPECT_EQ(engine::clip_library_asset(world, "anim/c.json").get(), a->libraries[0].get());
}

TEST(AnimAssets, ABrokenOrMissingFileIsOneLoggedErrorAndNoController) {
    AssetFolder folder;
    folder.write("anim/bad.json", R"({"states": [{"name": "a", "clip": "nope"}]})");
    engine::World world(engine::WorldOptions{1, {folder.root, {}, {}}});
    engine::LogCapture capture;
    std::string error;
    EXPECT_EQ(engine::controller_asset(world, "anim/bad.json", &error), nullptr);
    // The failure is remembered too: the second request gives null again but adds no line to the
    // log, hence the count of 1. It also shows that the error string may be left out.
    EXPECT_EQ(engine::controller_asset(world, "anim/bad.json"), nullptr);
    EXPECT_EQ(capture.count(engine::LogLevel::Error,
                            "anim/bad.json: states[0].clip: no clip named 'nope'"),
              1);
    EXPECT_NE(error.find("no clip named 'nope'"), std::string::npos);
    EXPECT_EQ(engine::controller_asset(world, "anim/none.json", &error), nullptr);
    EXPECT_NE(error.find("anim/none.json"), std::string::npos);
    EXPECT_EQ(engine::controller_asset(world, "../outside.json", &error),
              nullptr);  // never leaves the folder
}

// A shipped animation file that is broken in the asset folder is one line
// (the file, the field, the range) and its compiled-in copy: the fighters
// keep their moves instead of standing in their rest pose.
TEST(AnimAssets, ABrokenShippedFileIsLoggedAndItsBuiltInCopyStandsIn) {
    AssetFolder folder;
    // 3.5e38 lies just above the largest float, about 3.4e38, so the key cannot be held as one.
    folder.write(
        "anim/stickman_clips.json",
        R"({"clips": [{"name": "idle", "length": 1, "tracks": [{"keys": [[0, 0, 3.5e38, 0]]}]}]})");
    folder.write("anim/fighter.controller.json",
                 R"({"clips": ["anim/stickman_clips.json"],
                     "states": [{"name": "idle", "clip": "idle", "speed": 2147483648}]})");
    engine::World world(engine::WorldOptions{1, {folder.root, {}, {}}});
    world.add_service<engine::AnimationService>();
    engine::LogCapture capture;
    std::string error;
    auto controller = engine::controller_asset(world, "anim/fighter.controller.json", &error);
    ASSERT_TRUE(controller) << error;
    EXPECT_GT(controller->states.size(), 1u);  // the shipped controller, not the file's one state
    EXPECT_EQ(capture.count(engine::LogLevel::Error,
                            "anim/fighter.controller.json: states[0].speed: expected a number "
                            "from 0 to 100; the built-in copy is used"),
              1);
    EXPECT_EQ(capture.count(engine::LogLevel::Error,
                            "anim/stickman_clips.json: clips[0].tracks[0].keys[0]: value 3.5e+38"),
              1);
    // One line for each file, both logged by loading the controller alone, before the clip library
    // is asked for by name.
    EXPECT_EQ(capture.count(engine::LogLevel::Error, "the built-in copy is used"), 2);
    auto clips = engine::clip_library_asset(world, "anim/stickman_clips.json");
    ASSERT_TRUE(clips);
    EXPECT_TRUE(clips->find("idle"));
    // The file on disk lists a single clip, so more than one proves that the built-in copy came
    // back.
    EXPECT_GT(clips->clips().size(), 1u);
}

}  // namespace
