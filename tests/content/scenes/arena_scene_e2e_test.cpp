// The shipped arena played end to end with the program's own services, by
// keys alone: a scripted player walks on to each enemy, squares up and
// punches, walks through both gates, fights the spawner's waves and wins.
// No teleport, no kill by hand; the fighter is only kept from dying, so the
// script need not block. Every enemy the spawner releases comes to the
// fight by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "combat/enemies/enemy_ai.h"
#include "combat/fighter/player_combat.h"
#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "combat/waves/enemy_spawner.h"
#include "combat/waves/enemy_wave_system.h"
#include "content/scenes/arena_scene.h"
#include "level/state/game_manager.h"
#include "support/app_world.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vec3;

// The player: holds the arrow keys that lead to the nearest standing enemy
// (or on to the right of the screen, where the level lies, when none is
// awake), then faces it and punches.
class KeyboardPlayer {
  public:
    explicit KeyboardPlayer(testing_support::AppWorld& app) : app_(app) {}

    void step(GameObject& fighter) {
        GameObject* target = nearest_standing_enemy(fighter);
        if (!target) {
            hold({Key::Right});
            return;
        }
        const Vec3 me = fighter.transform().position();
        const Vec3 them = target->transform().position();
        // Beside the enemy on the fighter's side, at its depth: there the
        // punch's hit box covers it.
        const float side = me.x < them.x ? -1.0f : 1.0f;
        const float gx = them.x + side * 0.9f - me.x;
        const float gz = them.z - me.z;
        // Within a punch's reach (bodies may not let him get closer) he
        // stays where he is.
        const float apart = std::fabs(them.x - me.x);
        const bool in_reach = apart > 0.4f && apart < 1.2f;
        std::set<Key> keys;
        // Screen right walks towards -x, up into the depth (-z).
        if (!in_reach && std::fabs(gx) > 0.25f) keys.insert(gx < 0 ? Key::Right : Key::Left);
        if (std::fabs(gz) > 0.2f) keys.insert(gz < 0 ? Key::Up : Key::Down);
        if (!keys.empty()) {
            hold(keys);
            // Walking into something (a crate between him and the enemy):
            // a punch clears the way.
            if (engine::distance(me, last_position_) < 0.01f && ++stuck_frames_ % 15 == 0)
                app_.script().tap(Key::Z);
            last_position_ = me;
            return;
        }
        stuck_frames_ = 0;
        const auto* combat = fighter.get_component<kravok::PlayerCombat>();
        const bool facing = (side < 0) == (combat->currentDirection == kravok::DIRECTION::Left);
        if (!facing) {
            // A touch of the arrow towards the enemy turns the fighter.
            hold({side < 0 ? Key::Left : Key::Right});
            return;
        }
        hold({});
        if (++frames_ % 12 == 0) app_.script().tap(Key::Z);
    }

  private:
    GameObject* nearest_standing_enemy(GameObject& fighter) const {
        GameObject* best = nullptr;
        float best_d = 1e9f;
        for (GameObject* e : app_.world().find_all_with_tag("Enemy")) {
            auto* hp = e->get_component<kravok::HealthSystem>();
            if (!hp || hp->isDead()) continue;
            const float d =
                engine::distance(e->transform().position(), fighter.transform().position());
            if (d < best_d) {
                best_d = d;
                best = e;
            }
        }
        return best;
    }

    void hold(const std::set<Key>& keys) {
        for (Key k : held_)
            if (!keys.count(k)) app_.script().release(k);
        for (Key k : keys)
            if (!held_.count(k)) app_.script().press(k);
        held_ = keys;
    }

    testing_support::AppWorld& app_;
    std::set<Key> held_;
    int frames_ = 0;
    Vec3 last_position_;
    int stuck_frames_ = 0;
};

TEST(ArenaEndToEnd, BothGatedWavesAndTheSpawnersWavesAreFoughtByKeysAndTheLevelIsWon) {
    testing_support::AppWorld app;
    app.load(content::kArenaScene);
    app.world().run_frames(5);
    GameObject* fighter = app.world().find_with_tag("Player");
    ASSERT_TRUE(fighter);
    fighter->get_component<kravok::HealthSystem>()->invulnerable = true;
    auto* waves = app.world().find_object_of_type<kravok::EnemyWaveSystem>();
    ASSERT_TRUE(waves);
    // Refs, not addresses: a freed enemy's address comes back for a new one.
    std::vector<engine::Ref<GameObject>> placed;
    for (const kravok::EnemyWave& w : waves->EnemyWaves)
        for (const auto& e : w.EnemyList) placed.push_back(e);
    const auto is_placed = [&placed](const GameObject* e) {
        return std::any_of(placed.begin(), placed.end(),
                           [e](const engine::Ref<GameObject>& p) { return p.get() == e; });
    };
    auto* game = app.world().find_with_tag("Ingamegui")->get_component<kravok::GameManager>();

    KeyboardPlayer player(app);
    struct Arrival {
        engine::Ref<GameObject> enemy;
        float appeared = 0;
        float spotted = -1;  // when it first saw the fighter
        float closest = 1e9f;
    };
    std::vector<Arrival> spawned;
    kravok::enemy_spawner* spawner = nullptr;
    int waves_walked_through = 0;
    bool won = false;
    const int frames = 240 * 60;
    for (int i = 0; i < frames && !won; ++i) {
        player.step(*fighter);
        app.world().run_frames(1);
        const float now = app.world().time().time();
        waves_walked_through = std::max(waves_walked_through, waves->currentWave);
        if (!spawner) spawner = app.world().find_object_of_type<kravok::enemy_spawner>();
        for (GameObject* e : app.world().find_all_with_tag("Enemy")) {
            if (is_placed(e)) continue;
            auto known = std::find_if(spawned.begin(), spawned.end(),
                                      [e](const Arrival& a) { return a.enemy.get() == e; });
            if (known == spawned.end()) known = spawned.insert(spawned.end(), Arrival{e, now});
            Arrival& a = *known;
            auto* ai = e->get_component<kravok::EnemyAI>();
            if (a.spotted < 0 && ai && ai->targetSpotted) a.spotted = now;
            a.closest = std::min(a.closest, engine::distance(e->transform().position(),
                                                             fighter->transform().position()));
        }
        won = kravok::GameManager::is_game_ended && game->is_game_status;
    }
    ASSERT_TRUE(won) << "game time " << app.world().time().time()
                     << ", gated waves cleared: " << waves_walked_through
                     << ", spawner waves released: " << (spawner ? spawner->current_wave : -1)
                     << ", enemies left: " << app.world().find_all_with_tag("Enemy").size();
    EXPECT_EQ(waves_walked_through, static_cast<int>(waves->EnemyWaves.size()));
    ASSERT_TRUE(spawner);
    EXPECT_TRUE(spawner->waves_completed);
    const int per_wave = spawner->number_of_waves[static_cast<std::size_t>(spawner->level_no)];
    const int spawner_enemies =
        spawner->intial_enmies[static_cast<std::size_t>(spawner->level_no)] +
        spawner->max_waves * per_wave;
    EXPECT_EQ(static_cast<int>(spawned.size()), spawner_enemies)
        << "at " << app.world().time().time() << " s, spawner wave " << spawner->current_wave;
    EXPECT_EQ(game->total_enemies, static_cast<int>(placed.size()) + spawner_enemies);
    for (const Arrival& a : spawned) {
        EXPECT_GE(a.spotted, 0) << "a spawned enemy never saw the fighter";
        EXPECT_LT(a.spotted - a.appeared, 1.0f) << "a spawned enemy waited to see the fighter";
        EXPECT_LT(a.closest, 2.0f) << "a spawned enemy never came to the fight";
    }
}

}  // namespace
