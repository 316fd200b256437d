// The animation step's cost: stickmen on the shipped controllers walking
// and punching, and reading the shipped clip and controller files.
#include <benchmark/benchmark.h>

#include "content/units/unit_models.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/clip_json.h"
#include "platform/anim/controller_json.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

// One frame of the animation step for `n` units, half fighters walking,
// half enemies cycling their attacks.
void BM_AnimateStickmen(benchmark::State& state) {
    // Nobody answers the clips' events here; each animator would say so once.
    engine::set_log_print_level(engine::LogLevel::Error);
    engine::World world;
    world.add_service<engine::AnimationService>();
    content::register_unit_animation(world);
    std::vector<engine::Ref<engine::Animator>> animators;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& root = world.create_object("unit");
        root.transform().set_position({static_cast<float>(i) * 1.5f, 0, 0});
        // Even indices become fighters and odd ones enemies, so 12 units split into 6 and 6, while
        // the one-unit case is a single walking fighter and no attack is ever triggered in it.
        auto kind = i % 2 ? kravok::UnitKind::Enemy : kravok::UnitKind::Fighter;
        content::UnitModel m = content::build_unit_model(world, root.transform(), kind, {});
        if (kind == kravok::UnitKind::Fighter) m.animator->set_float("MovementSpeed", 3);
        // Animators are kept in creation order, so an index here has the same parity as the unit
        // it came from; the attack loop below relies on that to pick out the enemies.
        animators.push_back(m.animator);
    }
    int frame = 0;
    for (auto _ : state) {
        // The counter goes up before the test, so the first attack comes on the 30th frame and
        // then every 30 frames, twice per simulated second at 1/60 s a step. Setting the triggers
        // is part of the timed work.
        if (++frame % 30 == 0) {
            for (std::size_t i = 1; i < animators.size(); i += 2)
                animators[i]->set_trigger("Attack1");
        }
        world.step(1.0f / 60);
    }
    // Each iteration animates all n units, so the reported rate is unit-frames per second and can
    // be compared between the 1, 12 and 50 cases.
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["units"] = n;
}
BENCHMARK(BM_AnimateStickmen)->Arg(1)->Arg(12)->Arg(50)->Unit(benchmark::kMicrosecond);

std::string read_asset(const char* name) {
    // A throwaway world is made just to reach its resource reader. The text is returned by value,
    // so it outlives that world; a file that can't be read gives an empty string instead of an
    // error.
    engine::World world;
    return world.resources().read_text(name).value_or("");
}

void BM_ReadClipFile(benchmark::State& state) {
    // The file is read once before the loop, so the timing covers parsing from memory and no disk
    // access.
    const std::string text = read_asset("anim/stickman_clips.json");
    for (auto _ : state) {
        auto lib = engine::parse_clip_library_text(text, "anim/stickman_clips.json", nullptr);
        benchmark::DoNotOptimize(lib);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadClipFile)->Unit(benchmark::kMillisecond);

void BM_ReadFighterController(benchmark::State& state) {
    const std::string text = read_asset("anim/fighter.controller.json");
    // The clip library is parsed once, outside the loop, and the callback below hands back that
    // same result whatever name the controller asks for. The figure is therefore the controller's
    // parsing alone.
    auto clips =
        engine::parse_clip_library_text(read_asset("anim/stickman_clips.json"), "clips", nullptr);
    engine::ControllerSources sources;
    sources.clips = [&](const std::string&, std::string*) { return clips; };
    // The registry is left empty and passed by pointer, and the callback above holds clips by
    // reference, so both locals have to stay alive for as long as sources is used.
    engine::StateBehaviourRegistry registry;
    sources.behaviours = &registry;
    for (auto _ : state) {
        auto c =
            engine::parse_controller_text(text, "anim/fighter.controller.json", sources, nullptr);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_ReadFighterController)->Unit(benchmark::kMicrosecond);

// Building one unit model: the rig, and binding its animator's tracks.
void BM_BuildUnitModel(benchmark::State& state) {
    engine::World world;
    world.add_service<engine::AnimationService>();
    content::register_unit_animation(world);
    (void)content::unit_controller(world, kravok::UnitKind::Enemy);
    for (auto _ : state) {
        auto& root = world.create_object("unit");
        content::build_unit_model(world, root.transform(), kravok::UnitKind::Enemy, {});
        // The unit is destroyed and a zero-length step run with the clock stopped, so only
        // creating the object and building its model is timed.
        state.PauseTiming();
        world.destroy(&root);
        world.step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildUnitModel)->Unit(benchmark::kMicrosecond);

}  // namespace
