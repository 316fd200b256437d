/*
 * Keeps a fight running by spawning enemies that cannot die and playing the fighter through
 * scripted keys. FightDriver looks up the player by tag when built, so the scene must already hold
 * one. Its timing then follows a count of calls, not a clock.
 */
#include "harness/scripted_fight.h"

#include <cmath>
#include <string_view>

#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "content/units/enemy_templates.h"
#include "platform/input/input.h"

namespace harness {

namespace {

constexpr int kPushEvery = 90;
constexpr int kPunchEvery = 9;

// Screen-left is world +x: an enemy at larger x is reached with Left.
engine::Key towards_nearest_enemy(float x) {
    // Only x is compared, not depth. With no enemy, or the nearest at exactly the same x, side
    // stays 0 and no key is chosen.
    float nearest = 1e9f, side = 0;
    for (const auto& e : kravok::EnemyManager::activeEnemies) {
        if (!e) continue;
        const float dx = e->transform().position().x - x;
        if (std::fabs(dx) < nearest) {
            nearest = std::fabs(dx);
            side = dx;
        }
    }
    if (side == 0) return engine::Key::Unknown;
    return side > 0 ? engine::Key::Left : engine::Key::Right;
}

}  // namespace

void make_invulnerable(engine::GameObject* unit) {
    if (!unit) return;
    if (auto* h = unit->get_component<kravok::HealthSystem>()) h->invulnerable = true;
}

void add_enemies(engine::World& world, int count) {
    const std::string_view kinds[] = {content::kEnemyBrawler, content::kEnemyKicker,
                                      content::kEnemyHeavy};
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Enemies 0 and 1 stand at x -2.5 and 2.5, enemy 2 at -2.85; the distance grows to 6.35,
        // then starts over at enemy 24. Depth cycles from -1.8 to 1.8.
        const engine::Vec3 at{side * (2.5f + 0.35f * static_cast<float>(i / 2 % 12)), 0,
                              -1.8f + 0.9f * static_cast<float>(i % 5)};
        make_invulnerable(world.instantiate(kinds[i % 3], at, engine::Quat::identity()));
    }
}

FightDriver::FightDriver(engine::World& world, int push_frames)
    : world_(world), player_(world.find_with_tag("Player")), push_frames_(push_frames) {}

void FightDriver::drive() {
    engine::Input* input = world_.service<engine::Input>();
    engine::GameObject* player = player_.get();
    // Counted before the early return, so the schedule advances even without a player.
    const int frame = frame_++;
    if (!input || !player) return;
    engine::ScriptedInput& keys = input->script();
    const int phase = frame % kPushEvery;
    if (phase == 0) {
        held_ = towards_nearest_enemy(player->transform().position().x);
        if (held_ != engine::Key::Unknown) keys.press(held_);
    } else if (phase == push_frames_ && held_ != engine::Key::Unknown) {
        keys.release(held_);
        held_ = engine::Key::Unknown;
    }
    if (frame % kPunchEvery == 0) keys.tap(engine::Key::Z);
}

}  // namespace harness
