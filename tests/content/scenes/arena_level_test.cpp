// The arena's small level as the shipped numbers build it: what sleeps,
// what is woken, and when the spawner phase begins.

#include "content/scenes/arena_level.h"

#include <gtest/gtest.h>

#include "combat/enemies/enemy_actions.h"
#include "combat/fighter_scene.h"
#include "combat/hud/hand_pointer.h"
#include "combat/items/weapon_pickup.h"
#include "combat/stage/kill_box.h"
#include "combat/waves/area_collider_trigger.h"
#include "combat/waves/enemy_spawner.h"
#include "combat/waves/enemy_wave_system.h"
#include "content/items/combat_items.h"
#include "content/units/enemy_templates.h"

namespace {

// Member order matters: the fighter's scene comes first because loading the data needs its world,
// and the constructor body then builds from both.
struct ArenaLevelScene {
    fighter_scene::FighterScene s;
    content::ArenaLevelData data = content::load_arena_level(s.world);
    content::ArenaLevel level;
    kravok::EnemyWaveSystem* waves = nullptr;

    ArenaLevelScene() {
        content::register_enemy_content(s.world);
        content::register_item_content(s.world, data);
        {
            // The level is put together inside the scope so that its parts wake only once it is
            // closed, when the waves are complete. The frame run afterwards is the wave system's
            // first.
            engine::World::ConstructionScope scope(s.world);
            level = content::build_arena_level(s.world, data, {-45, 12});
        }
        waves = level.waves->get_component<kravok::EnemyWaveSystem>();
        s.world.run_frames(1);
    }

    // Sleeping enemies are not found by tag, so this counts just the woken ones, which is how the
    // tests tell whether a wave has started.
    int active_enemies() const {
        return static_cast<int>(s.world.find_all_with_tag("Enemy").size());
    }
    // Destroys the enemies without raising OnUnitDestroy, so the wave system learns of it from the
    // emptied list entries. It does that during a frame, which is why one is run before returning.
    void remove_wave(int w) {
        for (auto& e : waves->EnemyWaves[w].EnemyList) s.world.destroy(e.get());
        s.world.run_frames(1);
    }
};

TEST(ArenaLevel, OnlyTheFirstWaveIsAwakeAtTheStart) {
    // Expected numbers come from the loaded data rather than being written out, so retuning the
    // level's counts does not break the test.
    ArenaLevelScene a;
    ASSERT_EQ(a.waves->EnemyWaves.size(), a.data.waves.size());
    EXPECT_EQ(a.active_enemies(), static_cast<int>(a.data.waves[0].enemies.size()));
    EXPECT_EQ(a.waves->MaxAttackers, a.data.maxAttackers);
    EXPECT_FALSE(a.level.spawner->active_self());
    EXPECT_EQ(a.s.world.find_objects_of_type<kravok::WeaponPickup>().size(),
              a.data.weaponPickups.size());
    EXPECT_EQ(a.s.world.find_all_with_tag("Enemy").size(), a.data.waves[0].enemies.size());
    EXPECT_NE(a.s.world.find_object_of_type<kravok::KillBox>(), nullptr);
    EXPECT_NE(a.s.world.find_object_of_type<kravok::HandPointer>(), nullptr);
    EXPECT_TRUE(a.s.world.resources().has_template(content::kProjectileName));
}

TEST(ArenaLevel, ClearedWavesOpenGatesAndTheLastOneWakesTheSpawner) {
    ArenaLevelScene a;
    a.remove_wave(0);
    EXPECT_EQ(a.waves->currentWave, 1);
    // The names count from one while the waves count from zero: "Area 1" is the gate of wave 0,
    // the one at waves[0].gateX.
    engine::GameObject* gate = a.s.world.find("Area 1");
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(gate->get_component<kravok::AreaColliderTrigger>(), nullptr);
    EXPECT_TRUE(a.s.world.find_object_of_type<kravok::HandPointer>()->HandActive);

    // The fighter walks through the gate: the second wave wakes.
    a.s.fighter->transform().set_position({a.data.waves[0].gateX, 0, 0});
    // Moving the fighter does nothing by itself; the trigger needs frames to notice him and wake
    // the next wave.
    a.s.world.run_frames(3);
    EXPECT_EQ(a.active_enemies(), static_cast<int>(a.data.waves[1].enemies.size()));
    // Starting the last wave is not enough. The spawner has to sleep until that wave is cleared as
    // well.
    EXPECT_FALSE(a.level.spawner->active_self());

    // This takes wave 1 to be the last, so the test relies on the shipped data holding two waves;
    // with a third, another gate would open instead.
    a.remove_wave(1);
    a.s.world.run_frames(1);
    EXPECT_TRUE(a.level.spawner->active_self());
    auto* spawner = a.level.spawner->get_component<kravok::enemy_spawner>();
    EXPECT_EQ(spawner->max_waves, a.data.spawnerWaves);
}

}  // namespace
