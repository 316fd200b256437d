// End to end: a small level whose spawner releases two waves of real enemy
// templates; a scripted fighter walks up to each enemy and punches until it
// falls. The level reports its last wave released, no enemy is left, and
// the level controller declares the win.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/fighter_scene.h"
#include "combat/units/health_system.h"
#include "combat/waves/array_start_pos.h"
#include "combat/waves/enemy_spawner.h"
#include "content/units/enemy_templates.h"
#include "progress/game_data.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The player's script: the nearest enemy still standing is walked up to
// and punched, one press a few frames.
class ScriptedFighter {
  public:
    explicit ScriptedFighter(fighter_scene::FighterScene& s) : s_(s) {}

    void step() {
        GameObject* target = nearest_standing_enemy();
        if (!target) {
            s_.move({0, 0});
            return;
        }
        const Vec3 me = s_.fighter->transform().position();
        const Vec3 them = target->transform().position();
        // Stand just beside the enemy, on the side the fighter is on, at
        // its depth: there the punch's hit box covers it.
        const float side = me.x < them.x ? -1.0f : 1.0f;
        const float gx = them.x + side * 0.8f - me.x;
        const float gz = them.z - me.z;
        const float off = std::sqrt(gx * gx + gz * gz);
        if (off > 0.2f) {
            // The stick's x and y point against the world's x and z.
            s_.move({-gx / off, -gz / off});
            return;
        }
        const bool facing = (side < 0) == (s_.combat->currentDirection == kravok::DIRECTION::Left);
        if (!facing) {
            s_.move({side < 0 ? -1.0f : 1.0f, 0});
            return;
        }
        s_.move({0, 0});
        if (++frames_ % 8 == 0) s_.press(kravok::INPUTACTION::PUNCH);
    }

  private:
    GameObject* nearest_standing_enemy() const {
        GameObject* best = nullptr;
        float best_d = 1e9f;
        for (GameObject* e : s_.world.find_all_with_tag("Enemy")) {
            auto* hp = e->get_component<kravok::HealthSystem>();
            if (!hp || hp->isDead()) continue;
            const float d =
                engine::distance(e->transform().position(), s_.fighter->transform().position());
            if (d < best_d) {
                best_d = d;
                best = e;
            }
        }
        return best;
    }

    fighter_scene::FighterScene& s_;
    int frames_ = 0;
};

TEST(ArenaWaves, AScriptedFighterClearsTwoWavesAndTheLevelIsWon) {
    fighter_scene::FighterScene s;
    content::register_enemy_content(s.world);
    kravok::game_data::Instance(s.world).level_no = 1;
    // The script wins on punches; the enemies' blows must not end it first.
    s.health->invulnerable = true;
    for (auto& blow : s.combat->PunchCombo) blow->damage = 5;

    kravok::enemy_spawner* spawner = nullptr;
    {
        engine::World::ConstructionScope scope(s.world);
        GameObject& level = s.world.create_object("level");
        level.set_tag("level");
        auto& starts = level.add_component<kravok::array_start_pos>();
        spawner = &level.add_component<kravok::enemy_spawner>();
        const engine::Template brawler = s.world.resources().find_template(content::kEnemyBrawler);
        ASSERT_TRUE(brawler);
        for (float x : {3.0f, 4.5f}) {
            GameObject& point = s.world.create_object("spawn point", &level.transform());
            point.transform().set_position({x, 0, 0});
            starts.enemy_start_pos.emplace_back(&point);
            starts.enemy.push_back(brawler);
            spawner->enemy_soldier_prefab.push_back(brawler);
        }
        spawner->number_of_waves = {0, 2};  // level 1: two waves of two
        spawner->intial_enmies = {0, 0};
    }

    ScriptedFighter script(s);
    int most_enemies = 0;
    const bool won = s.run_until(
        [&] {
            script.step();
            most_enemies =
                std::max(most_enemies, static_cast<int>(s.world.find_all_with_tag("Enemy").size()));
            return s.screen->count("won") > 0;
        },
        90);
    ASSERT_TRUE(won) << "waves released: " << spawner->current_wave
                     << ", enemies left: " << s.world.find_all_with_tag("Enemy").size();
    EXPECT_TRUE(spawner->waves_completed);
    EXPECT_EQ(spawner->current_wave, 2);
    EXPECT_EQ(s.world.find_with_tag("Enemy"), nullptr);
    EXPECT_EQ(most_enemies, 2);                   // a wave comes only when the last one is gone
    EXPECT_EQ(s.game_manager->total_enemies, 4);  // both waves of two
    EXPECT_TRUE(s.game_manager->is_game_status);
}

}  // namespace
