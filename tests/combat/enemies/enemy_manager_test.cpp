// The enemy registry: who engages and who hangs back, a dead attacker
// replaced, a passive enemy made aggressive, and the fighter's death.
#include "combat/enemies/enemy_manager.h"

#include <gtest/gtest.h>

#include "combat/enemy_scene.h"
#include "combat/waves/enemy_wave_system.h"

namespace {

using enemy_scene::EnemyScene;
using engine::Vec3;
using kravok::EnemyAI;
using kravok::EnemyManager;
using kravok::ENEMYTACTIC;
using kravok::UNITSTATE;

// The tests register enemies by running one frame, let EnemyManager hand out tactics, and compare
// the outcome as a short string with one letter per enemy in start order. The manager's lists are
// static, while the vector here is the test's own record and has to be kept in step by hand when
// an enemy dies. With zero sight the added enemies stay put, so tactics change only through the
// calls under test.
struct EnemyManagerTest : ::testing::Test {
    EnemyScene scene;
    std::vector<EnemyAI*> enemies;

    // `n` enemies far to the right, in start order, out of sight.
    void add_enemies(int n) {
        for (int i = 0; i < n; ++i) {
            EnemyAI& ai = scene.add_enemy({20.0f + 2.0f * static_cast<float>(i), 0, 0});
            ai.sightDistance = 0;
            enemies.push_back(&ai);
        }
    }
    std::string tactics() const {
        std::string out;
        for (EnemyAI* ai : enemies) {
            if (!ai->alive()) continue;
            // M stands for any tactic other than ENGAGE, not for one particular distance.
            out += ai->enemyTactic == ENEMYTACTIC::ENGAGE ? 'E' : 'M';
        }
        return out;
    }
};

TEST_F(EnemyManagerTest, TwoOfFiveEngageAndTheNextReplacesADeadAttacker) {
    engine::GameObject& waves = scene.world.create_object("Waves");
    waves.add_component<kravok::EnemyWaveSystem>().MaxAttackers = 2;
    add_enemies(5);
    // Enemies enter the manager's list when they start, so this frame has to come before tactics
    // are assigned.
    scene.run_frames(1);
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 2);
    EnemyManager::SetEnemyTactics();
    EXPECT_EQ(tactics(), "EEMMM");

    kravok::DamageObject kill = scene.blow(100);
    // The killing blow alone shrinks the list and hands out the tactics again; SetEnemyTactics is
    // not called a second time.
    enemies[1]->Hit(kill);
    EXPECT_EQ(EnemyManager::enemyList.size(), 4u);
    enemies.erase(enemies.begin() + 1);
    EXPECT_EQ(tactics(), "EEMM") << "the third in start order steps up";
}

TEST_F(EnemyManagerTest, ThreeAttackersWithoutAWaveSystem) {
    add_enemies(5);
    scene.run_frames(1);
    // With no wave system in the world to supply MaxAttackers, the limit falls back to 3.
    EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 3);
    EnemyManager::SetEnemyTactics();
    EXPECT_EQ(tactics(), "EEEMM");
}

TEST_F(EnemyManagerTest, InactiveEnemiesAreSkippedButKeepTheirPlace) {
    add_enemies(4);
    scene.run_frames(1);
    enemies[0]->game_object().set_active(false);
    // This call rebuilds activeEnemies from the full list, which itself stays at four, so a
    // deactivated enemy does not lose its turn in the order.
    EnemyManager::getActiveEnemies();
    ASSERT_EQ(EnemyManager::activeEnemies.size(), 3u);
    EXPECT_EQ(EnemyManager::activeEnemies[0], &enemies[1]->game_object());
    EXPECT_EQ(EnemyManager::enemyList.size(), 4u);
}

TEST_F(EnemyManagerTest, AHitPassiveEnemyEngagesAndTheFirstOtherDropsBack) {
    engine::GameObject& waves = scene.world.create_object("Waves");
    waves.add_component<kravok::EnemyWaveSystem>().MaxAttackers = 1;
    add_enemies(3);
    scene.run_frames(1);
    EnemyManager::SetEnemyTactics();
    ASSERT_EQ(tactics(), "EMM");

    struct Step {
        int hit;
        const char* after;
    };
    // The first other enemy drops back even when it already kept its
    // distance; an engaging enemy that is hit changes nobody.
    const Step steps[] = {{2, "MME"}, {1, "MEE"}, {1, "MEE"}, {0, "EME"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hit);
        EnemyAI& ai = *enemies[static_cast<std::size_t>(s.hit)];
        // No frames run between the steps, so the state is reset to make each blow meet an idle
        // enemy, not one still reacting to the last.
        ai.enemyState = UNITSTATE::IDLE;
        kravok::DamageObject d = scene.blow(1);
        ai.Hit(d);
        EXPECT_EQ(tactics(), s.after);
    }
}

TEST_F(EnemyManagerTest, ForcedTacticReachesEveryActiveEnemy) {
    add_enemies(3);
    scene.run_frames(1);
    EnemyManager::ForceEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    EXPECT_EQ(tactics(), "MMM");
}

TEST_F(EnemyManagerTest, TheFightersDeathSilencesEveryEnemy) {
    // At 2.5 the fighter is seen but out of reach, so the enemy is walking when the death comes
    // and has a movement to give up.
    EnemyAI& near = scene.add_enemy({2.5f, 0, 0});
    enemies.push_back(&near);
    scene.run_seconds(0.3f);
    ASSERT_EQ(near.enemyState, UNITSTATE::WALK);

    EnemyManager::PlayerHasDied();
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    EXPECT_FALSE(near.enableAI);
    const float x = near.transform().position().x;
    for (int i = 0; i < 30; ++i) {
        scene.run_frames(1);
        ASSERT_EQ(near.enemyState, UNITSTATE::IDLE);
    }
    EXPECT_NEAR(near.transform().position().x, x, 0.1f) << "stands where it was";
}

}  // namespace
