// The preferences store's costs on this machine's disk: one durable write,
// one read from the cache, opening a store, and folding the journal in
// after a run of commits (the pause the store keeps to scene changes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/preferences_store.h"

namespace {

class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kravok-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A store holding what a player's file holds after some play.
void fill(engine::PreferencesStore& store) {
    for (int i = 1; i <= 20; ++i) {
        store.set_int("weapons_unlocked_" + std::to_string(i), i % 2);
        store.set_int("weapon_" + std::to_string(i) + "_damage", i);
    }
    store.set_int("total_coins", 1000);
    store.set_string("which_country", "Chile");
}

void BM_DurableWrite(benchmark::State& state) {
    Scratch scratch;
    engine::PreferencesStore store(engine::PreferencesOptions{scratch.path()});
    fill(store);
    std::int32_t coins = 0;
    for (auto _ : state) {
        // A new value every time: writing the value a key holds is free.
        benchmark::DoNotOptimize(store.set_int("total_coins", ++coins));
        // Fold the journal in outside the timing, as scene changes do, so
        // the figure is one commit and not the journal's growth.
        if (store.commits_since_checkpoint() >= 500) {
            state.PauseTiming();
            store.checkpoint();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    engine::PreferencesStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.get_int("total_coins"));
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State& state) {
    engine::PreferencesStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.get_string("which_country"));
}
BENCHMARK(BM_ReadString);

void BM_ReadAbsentKey(benchmark::State& state) {
    engine::PreferencesStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.has_key("levels_unlocked"));
}
BENCHMARK(BM_ReadAbsentKey);

void BM_OpenStore(benchmark::State& state) {
    Scratch scratch;
    {
        engine::PreferencesStore store(engine::PreferencesOptions{scratch.path()});
        fill(store);
    }
    for (auto _ : state) {
        engine::PreferencesStore store(engine::PreferencesOptions{scratch.path()});
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

// The pause of folding N commits into the main file.
void BM_CheckpointAfterCommits(benchmark::State& state) {
    Scratch scratch;
    engine::PreferencesStore store(engine::PreferencesOptions{scratch.path()});
    fill(store);
    store.checkpoint();
    std::int32_t coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < state.range(0); ++i) store.set_int("total_coins", ++coins);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.checkpoint());
    }
}
// Few iterations: each one first makes its N commits, untimed.
BENCHMARK(BM_CheckpointAfterCommits)
    ->Arg(10)
    ->Arg(100)
    ->Arg(900)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
