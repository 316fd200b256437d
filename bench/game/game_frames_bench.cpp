// Frames of the shipped game with the app's real services: the training
// arena's fight (with 0, 20 and 50 extra enemies), the main menu, and the
// level scene loaded through the loading screen. Each case reports p50 and
// p90 of the frame and of its phases (logic, physics, animation, UI,
// draw) in microseconds, and the allocations a steady frame makes: the
// game's own (allocs_per_frame) and the libraries' malloc calls
// (lib_allocs_per_frame: SDL, SDL_ttf, Bullet, SQLite).
//
//     bench_game --benchmark_counters_tabular=true
//
// With KRAVOK_BENCH_SCREENSHOTS set to a folder, each drawn fight also
// leaves a PNG of its last frame there (arena_<extra enemies>.png), to
// see that what was measured looks right.
//
// "drawn" cases draw every frame as a window does (1280x720, software
// renderer); the others draw nothing, as a headless run between
// screenshots. Nobody can die in the fight, so every frame measured is a
// frame of fighting.
//
// BM_ArenaFightCold draws nothing but writes evict_mb megabytes between
// frames (outside the measured step), as drawing does to the caches: its
// fight figures are the drawn case's without the draw's own noise. 8 MB
// changes nothing, 24 matches a drawn frame on a quiet machine, 32 (the
// whole shared L3) brings all of the fight's data and code from memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "boot/loading_text.h"
#include "combat/enemies/enemy_manager.h"
#include "content/game_content.h"
#include "content/scenes/arena_scene.h"
#include "content/ui/loading_panel.h"
#include "game_bench_world.h"
#include "harness/scripted_fight.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "progress/scene_names.h"

namespace {

using bench_game::FramePhases;
using bench_game::GameBenchWorld;

constexpr int kWarmUpFrames = 120;
constexpr int kDriverPushFrames = 6;

// Writes over a buffer larger than the caches it is meant to empty.
class CacheEvictor {
  public:
    explicit CacheEvictor(std::size_t megabytes) : bytes_(megabytes << 20) {}
    void evict() {
        constexpr std::size_t kLine = 64;
        for (std::size_t i = 0; i < bytes_.size(); i += kLine) ++bytes_[i];
        benchmark::DoNotOptimize(bytes_.data());
    }
    bool empty() const { return bytes_.empty(); }

  private:
    std::vector<unsigned char> bytes_;
};

void take_screenshot(GameBenchWorld& game, const std::string& name) {
    const char* folder = std::getenv("KRAVOK_BENCH_SCREENSHOTS");
    auto* display = game.world().service<engine::Display>();
    if (!folder || !*folder || !display) return;
    display->request_screenshot(std::filesystem::path(folder) / name);
    game.step();
}

struct Samples {
    std::vector<double> total, simulation, logic, physics, animation, ui, draw;
    std::size_t allocations = 0;
    std::size_t library_allocations = 0;
    std::size_t frames = 0;

    void add(const FramePhases& f) {
        total.push_back(f.total);
        simulation.push_back(f.simulation());
        logic.push_back(f.logic);
        physics.push_back(f.physics);
        animation.push_back(f.animation);
        ui.push_back(f.ui);
        draw.push_back(f.draw);
        allocations += f.allocations;
        library_allocations += f.library_allocations;
        ++frames;
    }

    void report(benchmark::State& state) const {
        auto put = [&](const char* name, const std::vector<double>& v) {
            state.counters[std::string(name) + "_p50"] = bench_game::quantile(v, 0.5);
            state.counters[std::string(name) + "_p90"] = bench_game::quantile(v, 0.9);
        };
        put("frame", total);
        put("sim", simulation);
        put("logic", logic);
        put("physics", physics);
        put("anim", animation);
        put("ui", ui);
        put("draw", draw);
        auto per_frame = [&](std::size_t n) {
            return frames ? static_cast<double>(n) / static_cast<double>(frames) : 0;
        };
        state.counters["allocs_per_frame"] = per_frame(allocations);
        state.counters["lib_allocs_per_frame"] = per_frame(library_allocations);
    }
};

void run_arena_fight(benchmark::State& state, int extra, bool drawn, std::size_t evict_mb) {
    CacheEvictor evictor(evict_mb);
    Samples samples;
    {
        GameBenchWorld game(drawn);
        game.enter_scene(content::kArenaScene);
        engine::World& world = game.world();
        harness::make_invulnerable(world.find_with_tag("Player"));
        harness::add_enemies(world, extra);
        // Short pushes: he turns to face the nearest enemy.
        harness::FightDriver driver(world, kDriverPushFrames);
        for (int i = 0; i < kWarmUpFrames; ++i) {
            driver.drive();
            game.step();
        }
        for (auto _ : state) {
            if (!evictor.empty()) {
                state.PauseTiming();
                evictor.evict();
                state.ResumeTiming();
            }
            driver.drive();
            samples.add(game.step());
        }
        if (drawn) take_screenshot(game, "arena_" + std::to_string(extra) + ".png");
        state.counters["enemies"] = static_cast<double>(kravok::EnemyManager::activeEnemies.size());
    }
    samples.report(state);
}

// Args: extra enemies, drawn (0 or 1).
void BM_ArenaFight(benchmark::State& state) {
    run_arena_fight(state, static_cast<int>(state.range(0)), state.range(1) != 0, 0);
}
BENCHMARK(BM_ArenaFight)
    ->ArgNames({"extra_enemies", "drawn"})
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({50, 0})
    ->Args({0, 1})
    ->Args({20, 1})
    ->Args({50, 1})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// Args: extra enemies, megabytes evicted between undrawn frames.
void BM_ArenaFightCold(benchmark::State& state) {
    run_arena_fight(state, static_cast<int>(state.range(0)), false,
                    static_cast<std::size_t>(state.range(1)));
}
BENCHMARK(BM_ArenaFightCold)
    ->ArgNames({"extra_enemies", "evict_mb"})
    ->Args({20, 24})
    ->Args({20, 32})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_MainMenu(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    Samples samples;
    {
        GameBenchWorld game(drawn);
        game.enter_scene(kravok::scene::main_menu, kWarmUpFrames);
        for (auto _ : state) samples.add(game.step());
    }
    samples.report(state);
}
BENCHMARK(BM_MainMenu)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// A run's first load of the level scene, as a player meets it: the boot
// scene, the main menu, then PLAY's way through the loading screen. The
// hitch is the longest frame of the load (the frame the level replaces the
// menu, or one of the level's first), drawn as a window draws it.
void BM_LevelLoad(benchmark::State& state) {
    std::vector<double> hitch, hitch_allocations;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameBenchWorld game(true);
            engine::World& world = game.world();
            game.enter_scene(content::start_scene_name(), 1);
            for (int f = 0; f < 3000 && world.scenes().active_name() != kravok::scene::main_menu;
                 ++f)
                game.step();
            for (int f = 0; f < 30; ++f) game.step();
            engine::GameObject* panel = nullptr;
            for (auto* l : world.find_objects_of_type<kravok::loading_text>(true))
                panel = &l->game_object();
            state.ResumeTiming();
            content::load_through(panel, kravok::scene::level);
            FramePhases longest;
            auto frame = [&] {
                FramePhases p = game.step();
                if (p.total > longest.total) longest = p;
            };
            for (int f = 0; f < 600 && world.scenes().active_name() != kravok::scene::level; ++f)
                frame();
            for (int f = 0; f < 5; ++f) frame();  // the level's first frames
            state.PauseTiming();
            hitch.push_back(longest.total / 1000.0);
            hitch_allocations.push_back(static_cast<double>(longest.allocations));
        }
        state.ResumeTiming();
    }
    state.counters["hitch_ms_p50"] = bench_game::quantile(hitch, 0.5);
    state.counters["hitch_ms_max"] = bench_game::quantile(hitch, 1.0);
    state.counters["hitch_allocs"] = bench_game::quantile(hitch_allocations, 0.5);
}
BENCHMARK(BM_LevelLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
