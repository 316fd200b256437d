// One frame of a fight — logic, physics and animation, no drawing — with
// 5, 20 and 50 enemies of the shipped templates around the fighter. The
// enemies cannot die here, so every measured frame is a frame of fighting:
// the engaged few walk in and strike, the rest keep their distance, and
// the fighter's blows make them block, flinch and fall.
#include <benchmark/benchmark.h>

#include <string_view>

#include "combat/enemy_ai.h"
#include "combat/enemy_manager.h"
#include "combat/health_system.h"
#include "combat/i_damagable.h"
#include "content/enemy_templates.h"
#include "content/unit_models.h"
#include "platform/anim/animation_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::Vec3;

// The fighter's side, kept light so that the figures are the enemies':
// it takes their blows, and every 0.4 s punches whatever enemy stands
// within reach, knocking one down every third blow.
class SparringFighter : public engine::Component, public kravok::IDamagable {
  public:
    void Hit(kravok::DamageObject&) override { ++hits_taken; }
    void update() override {
        cooldown_ -= world().time().delta_time();
        if (cooldown_ > 0) return;
        cooldown_ = 0.4f;
        const Vec3 me = transform().position();
        for (const auto& e : kravok::EnemyManager::activeEnemies) {
            if (!e || engine::distance(e->transform().position(), me) > 1.6f) continue;
            kravok::DamageObject punch(1, engine::Ref<engine::GameObject>(&game_object()));
            punch.collHeight = 1.2f;
            punch.knockDown = ++blows_ % 3 == 0;
            if (auto* ai = e->get_component<kravok::EnemyAI>()) ai->Hit(punch);
            break;
        }
    }
    int hits_taken = 0;

  private:
    float cooldown_ = 0.4f;
    int blows_ = 0;
};

void build_arena(engine::World& world) {
    world.add_service<engine::Physics>();
    world.add_service<engine::AnimationService>();
    content::register_unit_animation(world);
    content::register_enemy_content(world);

    engine::GameObject& ground = world.create_object("Ground");
    ground.set_layer(engine::layer::Environment);
    ground.transform().set_position({0, -0.5f, 0});
    ground.add_component<engine::BoxCollider>().set_size({80, 1, 8});

    engine::GameObject& fighter = world.create_object("Fighter");
    fighter.set_tag("Player");
    fighter.set_layer(engine::layer::Player);
    fighter.add_component<engine::Rigidbody>().set_is_kinematic(true);
    auto& capsule = fighter.add_component<engine::CapsuleCollider>();
    capsule.set_radius(0.3f);
    capsule.set_height(1.8f);
    capsule.set_center({0, 0.9f, 0});
    fighter.add_component<SparringFighter>();
}

void BM_FightFrame(benchmark::State& state) {
    engine::set_log_print_level(engine::LogLevel::Error);
    kravok::EnemyManager::enemyList.clear();
    const int n = static_cast<int>(state.range(0));
    {
        engine::World world(engine::WorldOptions{42, {}});
        build_arena(world);
        const std::string_view kinds[] = {content::kEnemyBrawler, content::kEnemyKicker,
                                          content::kEnemyHeavy};
        for (int i = 0; i < n; ++i) {
            // Both sides of the fighter, across the stage's depth.
            const float side = i % 2 ? 1.0f : -1.0f;
            const Vec3 at{side * (3.0f + 0.6f * static_cast<float>(i / 2)), 0,
                          -1.8f + 0.9f * static_cast<float>(i % 5)};
            engine::GameObject* e = world.instantiate(kinds[i % 3], at, engine::Quat::identity());
            e->get_component<kravok::HealthSystem>()->invulnerable = true;
        }
        // Let the fight develop: tactics handed out, the engaged close in.
        for (int f = 0; f < 10; ++f) world.step(1.0f / 60);
        kravok::EnemyManager::SetEnemyTactics();
        for (int f = 0; f < 120; ++f) world.step(1.0f / 60);

        for (auto _ : state) world.step(1.0f / 60);
        state.counters["enemies"] = n;
        state.counters["us_per_enemy"] = benchmark::Counter(
            static_cast<double>(n),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    kravok::EnemyManager::enemyList.clear();
    kravok::EnemyManager::activeEnemies.clear();
}
BENCHMARK(BM_FightFrame)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
