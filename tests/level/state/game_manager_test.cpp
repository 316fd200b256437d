// The level controller's outcome rules.
#include "level/state/game_manager.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using kravok::GameManager;
using testing_support::CallLog;
using testing_support::TestWorld;

// Stands where the in-level screen and the fighter would be.
struct Listener : engine::Component {
    // The handlers use this pointer without a check, so it has to be set before the first message
    // arrives. Level sets it in the same statement that adds the component.
    CallLog* log = nullptr;
    static void register_messages(engine::MessageTable& t) {
        t.on("game_ended", &Listener::game_ended);
        t.on("make_controls_false", &Listener::make_controls_false);
        t.on("game_end", &Listener::game_end);
    }
    void game_ended(bool won) { log->add(std::string("game_ended:") + (won ? "won" : "lost")); }
    void make_controls_false() { log->add("make_controls_false"); }
    void game_end() { log->add("game_end"); }
};

// Both listeners write to the one log, so it keeps the order of messages across the screen and the
// fighter. The log is declared before the world and is therefore destroyed after it, which keeps
// the listeners' pointers valid to the end.
struct Level {
    CallLog log;
    TestWorld world;
    GameManager* manager;
    engine::GameObject* enemy;
    Level() {
        auto& gui = world.create_object("ingame gui");
        gui.set_tag("Ingamegui");
        gui.add_component<Listener>().log = &log;
        manager = &gui.add_component<GameManager>();
        auto& player = world.create_object("fighter");
        player.set_tag("Player");
        player.add_component<Listener>().log = &log;
        enemy = &world.create_object("enemy");
        enemy->set_tag("Enemy");
        // Building a level clears the static flags, so a test sets waves_completed only after this
        // constructor has run.
        world.step(testing_support::kFrame);
    }
};

TEST(GameManagerTest, WinWaitsForTheLastEnemyThenThreeScaledSeconds) {
    Level level;
    GameManager::waves_completed = true;
    level.world.run_seconds(1.0f);
    EXPECT_TRUE(level.log.entries.empty());  // an enemy is still there
    level.world.destroy(level.enemy);
    level.world.step(testing_support::kFrame);
    EXPECT_EQ(level.log.joined(), "make_controls_false,game_end");
    EXPECT_FALSE(GameManager::waves_completed);  // fires once

    // At time scale 0 the five seconds add nothing to the wait. After that 2.9 s is still too
    // early, and 2.9 + 0.2 = 3.1 s is past the three-second mark.
    level.world.time().set_time_scale(0);
    level.world.run_seconds(5.0f);
    EXPECT_EQ(level.log.count("game_ended:won"), 0);
    level.world.time().set_time_scale(1);
    level.world.run_seconds(2.9f);
    EXPECT_EQ(level.log.count("game_ended:won"), 0);
    level.world.run_seconds(0.2f);
    EXPECT_EQ(level.log.count("game_ended:won"), 1);
    EXPECT_TRUE(GameManager::is_game_ended);
    EXPECT_TRUE(level.manager->is_game_status);
}

TEST(GameManagerTest, LossIsReportedUpwardsAtOnce) {
    Level level;
    level.manager->game_lost_called();
    // No step has run since the call, so the report is immediate, and it is the only message a
    // loss sends here.
    EXPECT_EQ(level.log.joined(), "game_ended:lost");
    EXPECT_TRUE(GameManager::is_game_ended);
    EXPECT_FALSE(level.manager->is_game_status);
}

TEST(GameManagerTest, ANewLevelStartsClean) {
    // The statics are dirtied before the level exists, as a previous level in the same process
    // would leave them.
    GameManager::is_game_ended = true;
    GameManager::waves_completed = true;
    Level level;
    EXPECT_FALSE(GameManager::is_game_ended);
    EXPECT_FALSE(GameManager::waves_completed);
    EXPECT_EQ(level.manager->total_enemies, -1);
}

}  // namespace
