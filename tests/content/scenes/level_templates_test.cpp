// Every numbered level as the level scene builds it: its place (there for
// the walk-in already), its enemies and, on the boss levels, the boss as
// his file makes him.
#include "content/scenes/level_templates.h"

#include <gtest/gtest.h>

#include "combat/units/health_system.h"
#include "combat/waves/enemy_wave_system.h"
#include "progress/game_data.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

TEST(LevelTemplates, EveryLevelBuildsItsPlaceWithItsEnemiesAndItsBoss) {
    for (int n = 1; n <= content::kLevelTemplateCount; ++n) {
        SCOPED_TRACE(n);
        const content::LevelData file = content::builtin_level(n);
        testing_support::AppWorld app;
        auto& world = app.world();
        kravok::game_data::Instance(world).level_no = n;
        app.load(kravok::scene::level);
        world.run_frames(5);
        // The walk-in happens in the level's own place, before the level comes.
        ASSERT_FALSE(world.find(content::level_template_name(n)));
        EXPECT_TRUE(world.find("Scenery " + file.theme)) << "the walk-in shows plain ground";
        // Return skips the walk-in, at whose end the level comes.
        for (int i = 0; i < 4 && !world.find(content::level_template_name(n)); ++i) {
            app.script().tap(engine::Key::Return);
            world.run_frames(10);
        }
        ASSERT_TRUE(world.find(content::level_template_name(n)));
        EXPECT_TRUE(world.find("Scenery " + file.theme));

        auto* waves = world.find_object_of_type<kravok::EnemyWaveSystem>(true);
        ASSERT_TRUE(waves);
        int enemies = 0, bosses = 0;
        for (const kravok::EnemyWave& w : waves->EnemyWaves) {
            for (const auto& e : w.EnemyList) {
                if (!e) continue;
                ++enemies;
                const auto* health = e->get_component<kravok::HealthSystem>();
                if (health && health->levelMaxHp > 0) {
                    ++bosses;
                    EXPECT_EQ(health->levelMaxHp, file.boss.hitPoints);
                }
            }
        }
        EXPECT_GE(enemies, 1);
        EXPECT_EQ(bosses, file.has_boss() ? 1 : 0);
    }
}

}  // namespace
