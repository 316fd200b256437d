// The boot's first-run pass on a real file: a fresh install writes every
// default (one durable commit each); every later start only looks them up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "boot/first_run_defaults.h"
#include "platform/prefs/preferences_store.h"

namespace {

std::filesystem::path make_scratch() {
    // mkdtemp replaces the X's in place with a unique suffix, so it needs a writable string of our
    // own; the returned path copies the name before that string goes away.
    std::string pattern = (std::filesystem::temp_directory_path() / "kravok-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void BM_FirstRunPassFreshInstall(benchmark::State& state) {
    const std::filesystem::path scratch = make_scratch();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the folder and opening a new store happen off the clock, so each iteration
        // times only the writing of defaults into an empty store.
        std::filesystem::remove_all(scratch);
        auto store =
            std::make_unique<engine::PreferencesStore>(engine::PreferencesOptions{scratch});
        state.ResumeTiming();
        written = kravok::write_first_run_defaults(*store, {});
        state.PauseTiming();
        // The store is closed before the next iteration deletes the folder under it, and closing
        // isn't timed.
        store.reset();
        state.ResumeTiming();
    }
    state.counters["keys_written"] = written;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_FirstRunPassFreshInstall)->Unit(benchmark::kMillisecond);

void BM_FirstRunPassLaterStart(benchmark::State& state) {
    const std::filesystem::path scratch = make_scratch();
    engine::PreferencesStore store(engine::PreferencesOptions{scratch});
    // This untimed call fills the store, so the timed calls below find their keys present. They
    // share one open store, which keeps opening it out of the figure.
    kravok::write_first_run_defaults(store, {});
    for (auto _ : state) benchmark::DoNotOptimize(kravok::write_first_run_defaults(store, {}));
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_FirstRunPassLaterStart)->Unit(benchmark::kMicrosecond);

}  // namespace
