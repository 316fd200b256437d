// The wave system: sleeping waves, area triggers, the hand pointer, clean-up
// of empty entries, and enemies that leave without dying.

#include "combat/waves/enemy_wave_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/hud/hand_pointer.h"
#include "combat/item_fixtures.h"
#include "combat/stage/kill_box.h"
#include "combat/waves/area_collider_trigger.h"
#include "level/state/game_manager.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using kravok::EnemyWaveSystem;

// Two areas along x with their enemies: wave 0 fought near x = 0, its gate
// (the area that turns into the trigger) at x = 5; wave 1 further on.
struct WaveScene {
    testing_support::TestWorld world;
    kravok::GameManager* manager = nullptr;
    GameObject* player = nullptr;
    std::vector<GameObject*> enemies;
    std::vector<GameObject*> areas;
    kravok::HandPointer* hand = nullptr;
    EnemyWaveSystem* waves = nullptr;

    // `before_wake` edits the waves before the wave system wakes.
    explicit WaveScene(std::vector<int> per_wave,
                       const std::function<void(EnemyWaveSystem&)>& before_wake = {}) {
        item_fixtures::physics_of(world);
        GameObject& gui = world.create_object("gui");
        gui.set_tag("Ingamegui");
        manager = &gui.add_component<kravok::GameManager>();
        player = &item_fixtures::add_unit(world, "fighter", "Player", {0, 0, 0});
        hand = &world.create_object("hand").add_component<kravok::HandPointer>();

        engine::World::ConstructionScope scope(world);
        GameObject& system = world.create_object("waves");
        waves = &system.add_component<EnemyWaveSystem>();
        for (std::size_t w = 0; w < per_wave.size(); ++w) {
            kravok::EnemyWave wave;
            wave.WaveName = "Wave " + std::to_string(w);
            GameObject& area = world.create_object("area " + std::to_string(w));
            area.transform().set_position({5.0f + 10.0f * static_cast<float>(w), 1, 0});
            auto& box = area.add_component<engine::BoxCollider>();
            box.set_size({1, 2, 4});
            box.set_enabled(false);
            area.set_active(false);
            wave.AreaCollider = &box;
            areas.push_back(&area);
            for (int e = 0; e < per_wave[w]; ++e) {
                GameObject& enemy = world.create_object("enemy");
                enemy.set_tag("Enemy");
                enemy.transform().set_position({2.0f + 10.0f * static_cast<float>(w), 0, 0});
                enemies.push_back(&enemy);
                wave.EnemyList.emplace_back(&enemy);
            }
            waves->EnemyWaves.push_back(std::move(wave));
        }
        if (before_wake) before_wake(*waves);
    }

    void die(GameObject* enemy) { kravok::EnemyActions::OnUnitDestroy.raise(enemy); }
};

TEST(EnemyWaveSystem, WakesTheFirstWaveOnlyAndCountsAllEnemies) {
    WaveScene s({2, 1});
    s.world.run_frames(1);
    EXPECT_TRUE(s.enemies[0]->active_self());
    EXPECT_TRUE(s.enemies[1]->active_self());
    EXPECT_FALSE(s.enemies[2]->active_self());
    EXPECT_TRUE(s.areas[0]->active_self());
    EXPECT_FALSE(s.areas[1]->active_self());
    EXPECT_EQ(s.manager->total_enemies, 3);
    EXPECT_FALSE(s.hand->HandActive);  // the wave has just started
    EXPECT_TRUE(s.waves->is_invoking("SetEnemyTactics"));
}

TEST(EnemyWaveSystem, AClearedAreaBecomesATriggerThatStartsTheNextWaveOnce) {
    WaveScene s({2, 1});
    s.world.run_frames(1);
    s.die(s.enemies[0]);
    EXPECT_EQ(s.waves->currentWave, 0);
    s.die(s.enemies[1]);
    EXPECT_EQ(s.waves->currentWave, 1);
    auto* gate = s.areas[0]->get_component<engine::BoxCollider>();
    EXPECT_TRUE(gate->enabled());
    EXPECT_TRUE(gate->is_trigger());
    ASSERT_NE(s.areas[0]->get_component<kravok::AreaColliderTrigger>(), nullptr);
    EXPECT_TRUE(s.areas[1]->active_self());
    EXPECT_TRUE(s.hand->HandActive);  // prompting the player on
    s.world.run_frames(10);
    EXPECT_FALSE(s.enemies[2]->active_self());  // not before the fighter walks on

    s.player->transform().set_position({5, 0, 0});
    s.world.run_frames(3);
    EXPECT_TRUE(s.enemies[2]->active_self());
    EXPECT_FALSE(s.hand->HandActive);
    EXPECT_EQ(s.world.find("area 0"), nullptr);  // the trigger is gone with its area

    s.die(s.enemies[2]);
    EXPECT_EQ(s.waves->currentWave, 2);
    EXPECT_TRUE(s.waves->allWavesCompleted());
    // Nothing more happens after the last wave: no new trigger.
    EXPECT_EQ(s.areas[1]->get_component<kravok::AreaColliderTrigger>(), nullptr);
}

TEST(EnemyWaveSystem, OtherCollidersDoNotOpenTheGate) {
    WaveScene s({1, 1});
    s.world.run_frames(1);
    s.die(s.enemies[0]);
    GameObject& crate = item_fixtures::add_unit(s.world, "crate", "Untagged", {5, 0, 0});
    (void)crate;
    s.world.run_frames(3);
    EXPECT_FALSE(s.enemies[1]->active_self());
    EXPECT_NE(s.world.find("area 0"), nullptr);
}

TEST(EnemyWaveSystem, StartUpCleanUpKeepsTheSecondOfTwoEmptyEntriesButTheWaveStillEnds) {
    // [enemy, empty, empty, enemy]
    WaveScene s({2}, [](EnemyWaveSystem& w) {
        auto& l = w.EnemyWaves[0].EnemyList;
        l.insert(l.begin() + 1, 2, engine::Ref<GameObject>());
    });
    auto& list = s.waves->EnemyWaves[0].EnemyList;
    // Woken: one forward pass skipped the entry after the removed one.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[1]);
    s.world.run_frames(1);
    EXPECT_EQ(list.size(), 2u);  // from the first frame on, empty entries go
    s.die(s.enemies[0]);
    s.die(s.enemies[1]);
    EXPECT_TRUE(s.waves->allWavesCompleted());
}

TEST(EnemyWaveSystem, AnEnemyTheKillBoxRemovedCountsAsGone) {
    WaveScene s({1, 1});
    GameObject& pit = s.world.create_object("kill box");
    pit.transform().set_position({0, -5, 0});
    pit.add_component<engine::BoxCollider>().set_size({40, 2, 40});
    pit.get_component<engine::BoxCollider>()->set_is_trigger(true);
    pit.add_component<kravok::KillBox>();
    s.world.run_frames(1);

    // The first wave's enemy falls off the stage: it never dies.
    GameObject* faller = s.enemies[0];
    faller->add_component<engine::Rigidbody>();
    faller->add_component<engine::SphereCollider>();
    faller->transform().set_position({0, -4, 0});
    s.world.run_frames(3);
    EXPECT_EQ(s.world.find("enemy"), nullptr);  // the next wave's enemy sleeps
    EXPECT_EQ(s.waves->currentWave, 1);
    EXPECT_NE(s.areas[0]->get_component<kravok::AreaColliderTrigger>(), nullptr);
}

TEST(EnemyWaveSystem, UnsubscribesWhenSwitchedOff) {
    WaveScene s({2});
    s.world.run_frames(1);
    s.waves->set_enabled(false);
    s.die(s.enemies[0]);
    EXPECT_EQ(s.waves->EnemyWaves[0].EnemyList.size(), 2u);
    s.waves->set_enabled(true);
    s.die(s.enemies[0]);
    EXPECT_EQ(s.waves->EnemyWaves[0].EnemyList.size(), 1u);
}

TEST(EnemyWaveSystem, MakeGameWinEndsTheLevelAsWon) {
    WaveScene s({1});
    s.world.run_frames(1);
    s.waves->make_game_win();
    EXPECT_TRUE(s.manager->is_game_status);
    EXPECT_TRUE(kravok::GameManager::is_game_ended);
}

}  // namespace
