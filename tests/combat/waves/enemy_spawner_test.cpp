// The level spawner and its spawn-point holder: initial enemies, waves
// released when no enemy is left, and what the level controller is told.

#include "combat/waves/enemy_spawner.h"

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "combat/waves/array_start_pos.h"
#include "combat/waves/enemy_wave_system.h"
#include "level/state/game_manager.h"
#include "progress/game_data.h"
#include "support/test_world.h"

namespace {

using kravok::GameManager;

// A small level: the manager on the gui object, a player to be placed, and a level object holding
// the spawn points and the spawner. Both tables are indexed by level number, so entry 2 is the one
// that counts.
struct LevelScene {
    testing_support::TestWorld world;
    GameManager* manager = nullptr;
    kravok::array_start_pos* starts = nullptr;
    kravok::enemy_spawner* spawner = nullptr;
    engine::GameObject* player = nullptr;

    // Tables for levels 0..2; the scene plays level 2.
    LevelScene(std::vector<int> waves, std::vector<int> initial) {
        kravok::game_data::Instance(world).level_no = 2;

        engine::GameObject& gui = world.create_object("gui");
        gui.set_tag("Ingamegui");
        manager = &gui.add_component<GameManager>();
        player = &world.create_object("fighter");
        player->set_tag("Player");

        // Built as a template is: wired first, woken afterwards.
        engine::World::ConstructionScope scope(world);
        // The construction scope above lasts to the end of the constructor, so the level's
        // components wake with their lists and tables already filled.
        engine::GameObject& level = world.create_object("level");
        level.set_tag("level");
        engine::GameObject& start = world.create_object("player start", &level.transform());
        start.transform().set_position({-3, 0, 1});
        starts = &level.add_component<kravok::array_start_pos>();
        starts->player_start_pos = &start;
        spawner = &level.add_component<kravok::enemy_spawner>();
        // Points, initial templates and soldier templates are parallel lists: entry i of each
        // belongs to the spawn point at x = 2i.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& point = world.create_object("spawn", &level.transform());
            point.transform().set_position({static_cast<float>(i * 2), 0, 0});
            starts->enemy_start_pos.emplace_back(&point);
            starts->enemy.push_back(item_fixtures::tagged_template("initial", "Enemy"));
            spawner->enemy_soldier_prefab.push_back(
                item_fixtures::tagged_template("soldier", "Enemy"));
        }
        spawner->effect = item_fixtures::tagged_template("flash", "Untagged");
        spawner->number_of_waves = std::move(waves);
        spawner->intial_enmies = std::move(initial);
    }

    // Goes by tag, so initial enemies, wave soldiers and preplaced ones all count.
    int enemies() const { return static_cast<int>(world.find_all_with_tag("Enemy").size()); }
    void clear_enemies() {
        for (engine::GameObject* e : world.find_all_with_tag("Enemy")) world.destroy(e);
    }
};

TEST(EnemySpawner, TwoWavesOfTwoAfterThreeInitialEnemies) {
    // Level 2 gets 3 initial enemies and a wave entry of 2, which stands for both the number of
    // waves and the enemies in each: 3 + 2 x 2 = 7. The sevens belong to level 1 and would show up
    // if the wrong entry were read.
    LevelScene s({0, 7, 2}, {0, 7, 3});
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        s.world.run_frames(1);
        counts.push_back(s.enemies());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));  // one a frame
    EXPECT_EQ(s.manager->total_enemies, 7);          // initial 3, then 2 waves of 2
    EXPECT_EQ(s.player->transform().position().x, -3.0f);

    s.world.run_frames(20);
    EXPECT_EQ(s.enemies(), 3);  // no wave while enemies are left
    EXPECT_EQ(s.spawner->current_wave, 0);

    // An empty field is what releases a wave: its first enemy is there a frame later, the second
    // within the next ten.
    s.clear_enemies();
    s.world.run_frames(1);
    EXPECT_EQ(s.enemies(), 1);
    s.world.run_frames(10);
    EXPECT_EQ(s.enemies(), 2);
    EXPECT_EQ(s.world.find("soldier") != nullptr, true);
    EXPECT_EQ(s.spawner->current_wave, 1);
    EXPECT_FALSE(GameManager::waves_completed);

    s.clear_enemies();
    s.world.run_frames(2);
    EXPECT_EQ(s.enemies(), 2);
    EXPECT_FALSE(GameManager::waves_completed);
    s.world.run_frames(1);  // the second wave is all out
    EXPECT_TRUE(GameManager::waves_completed);
    EXPECT_EQ(s.spawner->current_wave, 2);
    // The manager's flag is already set; the spawner's own flag is checked one frame after it.
    s.world.run_frames(1);
    EXPECT_TRUE(s.spawner->waves_completed);
    EXPECT_EQ(item_fixtures::count_named(s.world, "flash"), 4);  // one per released enemy
}

TEST(EnemySpawner, WithoutInitialEnemiesTheFirstWaveComesInTheFifthFrame) {
    LevelScene s({0, 0, 1}, {0, 0, 0});
    s.world.run_frames(4);
    EXPECT_EQ(s.enemies(), 0);
    s.world.run_frames(1);
    EXPECT_EQ(s.enemies(), 1);
    EXPECT_EQ(s.manager->total_enemies, 1);
}

// A level with both sources counts both, whichever starts first.
TEST(EnemySpawner, ALevelWithPreplacedWavesAndASpawnerCountsTheEnemiesOfBoth) {
    for (bool waves_first : {true, false}) {
        // The preplaced wave adds 3 and the spawner 1 + 2 x 2 = 5. Starting one before the other
        // shows that each adds to the total and does not overwrite it.
        LevelScene s({0, 0, 2}, {0, 0, 1});  // 1 initial + 2 waves of 2
        auto make_waves = [&s] {
            kravok::EnemyWave wave;
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& e = s.world.create_object("placed");
                e.set_tag("Enemy");
                wave.EnemyList.emplace_back(&e);
            }
            s.world.create_object("waves").add_component<kravok::EnemyWaveSystem>().EnemyWaves = {
                wave};
        };
        if (waves_first) make_waves();
        s.world.run_frames(1);
        if (!waves_first) make_waves();
        s.world.run_frames(1);
        EXPECT_EQ(s.manager->total_enemies, 3 + 5)
            << (waves_first ? "waves first" : "spawner first");
    }
}

TEST(EnemySpawner, ALevelBeyondTheTablesIsLoggedAndReleasesNothing) {
    engine::LogCapture log;
    // The wave table ends at level 1 and the initial table is empty, while the scene plays level
    // 2. The spawner logs this and counts itself as finished.
    LevelScene s({0, 2}, {});
    s.world.run_frames(10);
    EXPECT_TRUE(log.contains("number_of_waves has no entry for level 2"));
    EXPECT_EQ(s.enemies(), 0);
    EXPECT_TRUE(s.spawner->waves_completed);
}

TEST(EnemySpawner, ShortTemplateListsAreLoggedNotFollowed) {
    engine::LogCapture log;
    LevelScene s({0, 0, 3}, {0, 0, 0});
    // Cut down before the first frame, leaving three spawn points but one soldier template.
    s.spawner->enemy_soldier_prefab.resize(1);
    s.world.run_frames(30);
    // Spawn points 1 and 2 have no template: those enemies are left out,
    // and a wave of which none appeared is followed by the next.
    ASSERT_GE(s.spawner->current_wave, 1);
    // Each of the three places in a wave yields either an enemy or a log line, so the two together
    // make three per wave: one enemy and two lines after a single wave, for instance.
    EXPECT_EQ(s.enemies() + log.count("the lists must be parallel"), 3 * s.spawner->current_wave);
}

}  // namespace
