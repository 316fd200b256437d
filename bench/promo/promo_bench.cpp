// From start to the first house-ad picture: the game as it runs (the app's
// services, headless; the shipped boot and menu scenes), its servers pointed
// at the sample cross-promotion server on loopback, frames at 60 a second.
// Each iteration is one start, timed from the world's creation to the frame
// in which the first downloaded picture is ready for the house
// interstitial; the frames it took are reported beside it. The second
// figure is what the built-in house-ad pictures cost to draw (once a run,
// when the menu is built).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "ads/promo/get_data_from_server.h"
#include "app/command_line.h"
#include "app/platform_services.h"
#include "content/game_content.h"
#include "content/promo/sample_promo_tree.h"
#include "content/ui/house_ad_art.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path scratch_folder() {
    std::string pattern = (fs::temp_directory_path() / "kravok-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void BM_StartToFirstHouseAdPicture(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path scratch = scratch_folder();
    std::string error;
    if (!content::make_sample_promo_tree(KRAVOK_SOURCE_DIR "/scripts/promo-server",
                                         scratch / "tree", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    testing_support::LoopbackServer server;
    server.serve_folder(scratch / "tree");
    double frames_total = 0;
    for (auto _ : state) {
        fs::remove_all(scratch / "data");
        app::CommandLine options;
        options.headless = true;
        options.data_dir = (scratch / "data").string();

        const auto start = Clock::now();
        engine::World world;
        app::install_services(world, options);
        // A machine without a network still reaches its own loopback.
        world.service<engine::PlatformServices>()->set_internet_reachable(true);
        content::register_game(world, {.promo = {server.url("/"), server.url("/geo.json")}});
        world.scenes().load(content::start_scene_name());
        int frames = 0;
        const auto give_up = Clock::now() + std::chrono::seconds(10);
        while (kravok::Get_Data_From_Server::inst_counter < 1 && Clock::now() < give_up) {
            world.step(1.0f / 60.0f);
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        frames_total += frames;
    }
    state.counters["frames"] = frames_total / static_cast<double>(state.iterations());
    fs::remove_all(scratch);
}
BENCHMARK(BM_StartToFirstHouseAdPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The built-in pictures the house ads draw in code: five posters and five icons.
void BM_DrawBuiltInHouseAdPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* art : {"racer", "siege", "zombie", "ninja", "soccer"}) {
            benchmark::DoNotOptimize(content::draw_house_poster(
                art, {.title = "A Game"}, content::kPosterWidth, content::kPosterHeight));
            benchmark::DoNotOptimize(content::draw_house_icon(art, content::kIconSize));
        }
    }
}
BENCHMARK(BM_DrawBuiltInHouseAdPictures)->Unit(benchmark::kMillisecond);

}  // namespace
