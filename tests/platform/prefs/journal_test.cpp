// The journal is folded into the main file where the pause cannot be seen:
// behind a loading screen, or in the frame a scene loaded without one was
// built; not in the frames of a running scene.
#include <gtest/gtest.h>

#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "support/test_world.h"

namespace {

using engine::PreferencesOptions;
using engine::PreferencesStore;

class Journal : public ::testing::Test {
  protected:
    Journal() : store(world.add_service<PreferencesStore>(PreferencesOptions{folder.path()})) {
        world.scenes().register_scene({"a", 0, [](engine::World&) {}, {}});
        world.scenes().register_scene({"b", 1, [](engine::World&) {}, {}});
        world.scenes().load("a");
        world.run_frames(1);
    }
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    PreferencesStore& store;
};

TEST_F(Journal, WaitsWhileASceneRunsAndIsFoldedInWhenTheSceneChanges) {
    for (int i = 0; i < 10; ++i) store.set_int("level_start_count", i);
    world.run_frames(30);
    EXPECT_EQ(store.commits_since_checkpoint(), 10);
    world.scenes().load("b");
    world.run_frames(1);
    EXPECT_EQ(store.commits_since_checkpoint(), 0);
}

// Behind a background load's loading screen the old scene still runs; the
// journal goes in then, and the new scene's first frames (its own writes
// included) are left alone until the next loading screen.
TEST_F(Journal, IsFoldedInBehindALoadingScreenAndNotInTheSceneItLoaded) {
    world.scenes().register_scene(
        {"c",
         2,
         [](engine::World& w) { PreferencesStore::of(w).set_int("level_start_count", 99); },
         {[](engine::World&) {}, [](engine::World&) {}}});
    for (int i = 0; i < 10; ++i) store.set_int("level_start_count", i);
    auto load = world.scenes().load_async("c");
    load->set_allow_scene_activation(false);
    world.run_frames(1);
    EXPECT_EQ(store.commits_since_checkpoint(), 0);
    world.run_frames(5);
    load->set_allow_scene_activation(true);
    world.run_frames(1);
    ASSERT_EQ(world.scenes().active_name(), "c");
    world.run_frames(30);
    EXPECT_EQ(store.commits_since_checkpoint(), 1);
    world.scenes().load_async("b");
    world.run_frames(1);
    EXPECT_EQ(store.commits_since_checkpoint(), 0);
}

TEST_F(Journal, ALongBacklogIsFoldedInEvenWithoutASceneChange) {
    for (int i = 0; i < PreferencesStore::kCheckpointBacklog; ++i)
        store.set_int("level_start_count", i);
    world.run_frames(1);
    EXPECT_EQ(store.commits_since_checkpoint(), 0);
}

TEST(StoreOfAWorld, IsTheInstalledServiceAndAMissingOneIsASetUpFault) {
    testing_support::TestWorld world;
    auto& store = world.add_service<PreferencesStore>();
    EXPECT_EQ(&PreferencesStore::of(world), &store);
    testing_support::TestWorld bare;
    EXPECT_DEATH(PreferencesStore::of(bare), "no preferences store");
}

}  // namespace
