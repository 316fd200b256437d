// One frame of a fight — logic, physics and animation, no drawing — with
// 5, 20 and 50 enemies of the shipped templates around the fighter. Nobody
// can die here, so every measured frame is a frame of fighting: the
// engaged few walk in and strike, the rest keep their distance, and the
// fighter's punches make them block, flinch and fall.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "content/items/combat_items.h"
#include "content/tuning/arena_level_data.h"
#include "content/units/enemy_templates.h"
#include "content/units/fighter_templates.h"
#include "content/units/unit_models.h"
#include "level/state/game_manager.h"
#include "platform/anim/animation_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::Vec3;

// The fighter is the shipped Fighter1 on its real movement and combat,
// played by a script: it faces the nearer side's closest enemy and
// punches its chain. It cannot lose (it is invulnerable), nor can the
// enemies, so the fight goes on for as long as the benchmark runs.
class ScriptedPlayer : public engine::Component {
  public:
    void update() override {
        ++frame_;
        const Vec3 me = transform().position();
        float nearest = 1e9f, side = 0;
        for (const auto& e : kravok::EnemyManager::activeEnemies) {
            if (!e) continue;
            const float dx = e->transform().position().x - me.x;
            if (std::fabs(dx) < nearest) {
                nearest = std::fabs(dx);
                side = dx;
            }
        }
        // The stick's x points against the world's x: push towards the
        // enemy for a few frames to turn, then stand and punch.
        if (frame_ % 90 < 6 && side != 0)
            kravok::InputManager::InputEvent({side > 0 ? -1.0f : 1.0f, 0});
        else
            kravok::InputManager::InputEvent({0, 0});
        if (frame_ % 9 == 0) kravok::InputManager::CombatInputEvent(kravok::INPUTACTION::PUNCH);
    }

  private:
    int frame_ = 0;
};

// The in-level screen's part: the panel the fighter's kicks hide and show.
class ScreenStub : public engine::Component {
  public:
    static void register_messages(engine::MessageTable& t) {
        t.on("ActivateInGamePanel", &ScreenStub::panel);
        t.on("DeactivateInGamePanel", &ScreenStub::panel);
    }
    void panel() {}
};

void build_arena(engine::World& world) {
    world.add_service<engine::Physics>();
    world.add_service<engine::AnimationService>();
    content::register_unit_animation(world);
    content::register_item_content(world, content::builtin_arena_level());
    content::register_fighter_content(world);
    content::register_enemy_content(world);

    engine::GameObject& ground = world.create_object("Ground");
    ground.set_layer(engine::layer::Environment);
    ground.transform().set_position({0, -0.5f, 0});
    ground.add_component<engine::BoxCollider>().set_size({80, 1, 8});

    // The in-level screen's object, where the fighter finds the level
    // controller.
    engine::GameObject& gui = world.create_object("IngameGui");
    gui.set_tag("Ingamegui");
    gui.add_component<kravok::GameManager>();
    gui.add_component<ScreenStub>();

    engine::GameObject* fighter =
        world.instantiate(content::fighter_template_name(1), {0, 0, 0}, engine::Quat::identity());
    fighter->get_component<kravok::HealthSystem>()->invulnerable = true;
    fighter->add_component<ScriptedPlayer>();
}

void BM_FightFrame(benchmark::State& state) {
    engine::set_log_print_level(engine::LogLevel::Error);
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

        // Blows that land, to show the frames measured are frames of a fight.
        int on_enemies = 0, on_fighter = 0;
        kravok::HealthSystem::onHealthChange.subscribe(
            &state, [&](float, engine::Ref<engine::GameObject> go) {
                if (!go) return;
                on_enemies += go->compare_tag("Enemy");
                on_fighter += go->compare_tag("Player");
            });
        for (auto _ : state) world.step(1.0f / 60);
        const double minutes = static_cast<double>(state.iterations()) / 3600.0;
        state.counters["blows_on_enemies_per_min"] = on_enemies / minutes;
        state.counters["blows_on_fighter_per_min"] = on_fighter / minutes;
        state.counters["enemies"] = n;
        state.counters["us_per_enemy"] = benchmark::Counter(
            static_cast<double>(n),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_FightFrame)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
