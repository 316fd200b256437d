// game_data and the Singleton lookup behind it.
#include "progress/game_data.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::game_data;
namespace pref = kravok::pref;

// Holds one saved-progress world for each test. `pw` must stay declared first, because `world` and
// `prefs` are references taken from it. They are bound once, so a test that restarts `pw` asks it
// for the world again instead of using `world`.
class GameData : public ::testing::Test {
  protected:
    testing_support::ProgressWorld pw;
    testing_support::TestWorld& world = pw.world();
    engine::PreferencesStore& prefs = pw.prefs();

    // The test chooses what "first" contains; "second" is empty, so loading it shows what outlives
    // a scene change.
    void register_scenes(std::function<void(engine::World&)> first) {
        world.scenes().register_scene({"first", 0, std::move(first), {}});
        world.scenes().register_scene({"second", 1, [](engine::World&) {}, {}});
    }
};

// The two lazy defaults: a fresh install reads 1 and leaves 1 stored; a
// stored value is returned as it is.
TEST_F(GameData, LazyDefaultsWriteOneOnlyWhenAbsent) {
    struct Case {
        std::string_view key;
        int (game_data::*read)();
    };
    // Both cases share one world and one instance, so the second key being absent also shows that
    // the first getter wrote only its own key.
    for (Case c : {Case{pref::levels_unlocked, &game_data::get_level_no},
                   Case{pref::character_sel_1, &game_data::get_ist_character_no}}) {
        game_data& data = game_data::Instance(world);
        // Checked after Instance, so making the object must not store the default; only the getter
        // does.
        EXPECT_FALSE(prefs.has_key(c.key)) << c.key;
        EXPECT_EQ((data.*c.read)(), 1) << c.key;
        EXPECT_EQ(prefs.kind(c.key), engine::PrefKind::Int) << c.key;
        EXPECT_EQ(prefs.get_int(c.key), 1) << c.key;
        // The getter has already returned 1, so reading 7 now shows it goes back to the store and
        // keeps no copy.
        prefs.set_int(c.key, 7);
        EXPECT_EQ((data.*c.read)(), 7) << c.key;
    }
}

// The stored level and the `level_no` field are separate: storing 5 leaves the field at 3, and
// after a restart the store still gives 5 while the field is back at 1.
TEST_F(GameData, SettersWriteTheKeysAndLeaveTheLevelField) {
    game_data& data = game_data::Instance(world);
    data.level_no = 3;
    data.set_level_no(5);
    EXPECT_EQ(data.get_level_no(), 5);
    data.set_ist_character_no(2);
    EXPECT_EQ(data.get_ist_character_no(), 2);
    EXPECT_EQ(data.level_no, 3);
    pw.restart();
    EXPECT_EQ(game_data::Instance(pw.world()).get_level_no(), 5);
    EXPECT_EQ(game_data::Instance(pw.world()).level_no, 1);  // not stored
}

TEST_F(GameData, AMadeInstanceKeepsItsLevelAcrossSceneLoads) {
    register_scenes([](engine::World&) {});
    world.scenes().load("first");
    world.run_frames(1);
    game_data& data = game_data::Instance(world);
    EXPECT_EQ(data.name(), "game_data");
    data.level_no = 4;
    world.scenes().load("second");
    world.run_frames(2);
    EXPECT_EQ(&game_data::Instance(world), &data);
    EXPECT_EQ(game_data::Instance(world).level_no, 4);
}

TEST_F(GameData, OnePlacedInASceneIsAdoptedAndDiesWithIt) {
    register_scenes([](engine::World& w) {
        w.create_object("placed").add_component<game_data>().level_no = 9;
    });
    world.scenes().load("first");
    world.run_frames(1);
    // Level 9 comes from the placed component, so Instance found that one and did not make
    // another.
    game_data& adopted = game_data::Instance(world);
    EXPECT_EQ(adopted.level_no, 9);
    EXPECT_EQ(adopted.name(), "game_data");  // renamed after its class

    // `adopted` goes with its scene and must not be used after the next frame.
    world.scenes().load("second");
    world.run_frames(1);
    game_data& fresh = game_data::Instance(world);
    EXPECT_EQ(fresh.level_no, 1);
    world.scenes().load("first");  // a scene with its own again: the made one stays the one
    world.run_frames(1);
    // "first" has placed another game_data with level 9, yet the lookup keeps the instance it
    // already holds and does not search again.
    EXPECT_EQ(&game_data::Instance(world), &fresh);
}

TEST_F(GameData, DuplicatesAreAllDestroyedAndAFreshOneIsMade) {
    engine::GameObject& a = world.create_object("a");
    engine::GameObject& b = world.create_object("b");
    a.add_component<game_data>().level_no = 2;
    b.add_component<game_data>().level_no = 3;
    // `a` and `b` dangle once Instance destroys the objects; these Refs can still be asked
    // afterwards, and turn false.
    engine::Ref<engine::GameObject> ra(&a), rb(&b);

    engine::LogCapture log;
    game_data& made = game_data::Instance(world);
    EXPECT_EQ(
        log.count(
            engine::LogLevel::Error,
            "You have more than one game_data in the scene. You only need 1, it's a singleton!"),
        1);
    // No frame has run since Instance, so the duplicates are gone by the time it returns.
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(made.name(), "game_data");
    // 1 is the starting level; 2 or 3 would mean one of the duplicates had been kept.
    EXPECT_EQ(made.level_no, 1);
    EXPECT_EQ(world.find_objects_of_type<game_data>().size(), 1u);
    // Belonging to the persistent scene is what carries a made instance through scene loads.
    EXPECT_EQ(made.game_object().scene_handle(), engine::kPersistentScene);
}

TEST_F(GameData, EachWorldHasItsOwn) {
    game_data& here = game_data::Instance(world);
    here.level_no = 6;
    // A second world alive beside the first shows the instance is looked up by world and not kept
    // once for the whole program.
    testing_support::ProgressWorld other;
    game_data& there = game_data::Instance(other.world());
    EXPECT_NE(&here, &there);
    EXPECT_EQ(there.level_no, 1);
    EXPECT_EQ(&game_data::Instance(world), &here);
    EXPECT_EQ(game_data::Instance(world).level_no, 6);
}

}  // namespace
