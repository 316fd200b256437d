// The journal is folded into the main file where the pause cannot be seen:
// in the frame a new scene was built, not in the frames of a running scene.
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
