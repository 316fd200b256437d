// The physics share of the frame budget: one 50 Hz step with upright
// capsule units walking on a ground box, and the queries the units make.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/physics/physics_scene.h"

namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;

// N units on a grid, settled on the ground, walking to and fro.
struct WalkingScene {
    engine::World world;
    engine::Physics& physics = world.add_service<engine::Physics>();
    std::vector<engine::Rigidbody*> bodies;
    int steps = 0;

    explicit WalkingScene(int units) {
        physics_scene::add_ground(world);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(units))));
        for (int i = 0; i < units; ++i) {
            Vec3 feet{1.5f * static_cast<float>(i % side), 0, 1.5f * static_cast<float>(i / side)};
            auto& unit = physics_scene::add_unit(world, "unit", feet);
            bodies.push_back(unit.get_component<engine::Rigidbody>());
        }
        for (int i = 0; i < 50; ++i) step();
    }

    // What a unit's physics step does: write its pending velocity, with
    // gravity added by hand; then the Bullet step.
    void step() {
        const float vx = (steps++ / 50) % 2 ? -2.0f : 2.0f;
        const float g = physics.gravity().y * kStep;
        for (engine::Rigidbody* b : bodies) b->set_velocity({vx, b->velocity().y + g, 0.5f});
        physics.physics_step(world, kStep);
    }
};

void BM_StepWalkingCapsules(benchmark::State& state) {
    WalkingScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.step();
    state.counters["bodies"] = static_cast<double>(scene.physics.body_count());
}
BENCHMARK(BM_StepWalkingCapsules)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

// A fighter's hit box test among 50 units: one that finds a unit, one
// that finds nothing.
void BM_OverlapBox(benchmark::State& state) {
    WalkingScene scene(50);
    const bool hits = state.range(0) != 0;
    const engine::LayerMask enemies = engine::LayerMask::of(engine::layer::Enemy);
    engine::Rigidbody* target = scene.bodies[20];
    std::size_t found = 0;
    for (auto _ : state) {
        Vec3 at = hits ? target->transform().position() + Vec3{0.4f, 1, 0} : Vec3{-20, 1, -20};
        auto colliders = scene.physics.overlap_box(at, {0.4f, 0.4f, 0.5f}, enemies);
        found += colliders.size();
        benchmark::DoNotOptimize(colliders.data());
    }
    state.counters["found_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapBox)->ArgName("hits")->Arg(1)->Arg(0);

// A 20 m ray among 50 units: straight down onto the ground (blob shadows,
// cliff probes), and along the fight line through a row of seven units.
void BM_Raycast20m(benchmark::State& state) {
    WalkingScene scene(50);
    const bool through_row = state.range(0) != 0;
    const Vec3 unit = scene.bodies[0]->transform().position();
    const Vec3 from = through_row ? unit + Vec3{-10, 1, 0} : Vec3{-3, 19, -3};
    const Vec3 direction = through_row ? Vec3{1, 0, 0} : Vec3{0, -1, 0};
    engine::RaycastHit hit;
    int hits = 0;
    for (auto _ : state) hits += scene.physics.raycast(from, direction, 20, hit) ? 1 : 0;
    state.counters["hit_rate"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast20m)->ArgName("through_row")->Arg(0)->Arg(1);

// Every unit's ground probe each step: a capsule check against the ground.
void BM_GroundProbe(benchmark::State& state) {
    WalkingScene scene(50);
    const engine::LayerMask ground = engine::LayerMask::of(engine::layer::Environment);
    const float r = physics_scene::kUnitRadius;
    int grounded = 0;
    for (auto _ : state) {
        Vec3 p = scene.bodies[7]->transform().position();
        grounded += scene.physics.check_capsule(p + Vec3{0, physics_scene::kUnitHeight / 2, 0},
                                                p + Vec3{0, r - 0.1f, 0}, r, ground);
    }
    benchmark::DoNotOptimize(grounded);
}
BENCHMARK(BM_GroundProbe);

}  // namespace
