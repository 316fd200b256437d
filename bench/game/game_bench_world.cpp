/*
 * Runs the whole game inside a benchmark and measures it frame by frame. The constructor builds a
 * headless, offline world on a temporary folder, installs the app's services, registers the game's
 * content and turns profiling on. Each step then advances that world by 1/60 s and turns its frame
 * profile and the allocation counters into one set of figures. Callers gather those and reduce
 * them with the quantile function.
 */
#include "game_bench_world.h"

#include <unistd.h>

#include <algorithm>

#include "app/command_line.h"
#include "app/platform_services.h"
#include "content/game_content.h"
#include "harness/allocation_counter.h"
#include "platform/anim/animation_service.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/display.h"
#include "platform/ui/ui_system.h"

namespace bench_game {

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

GameBenchWorld::GameBenchWorld(bool drawn, std::uint64_t seed) {
    engine::set_log_print_level(engine::LogLevel::Error);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kravok-bench-game-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) scratch_ = made;

    app::CommandLine options;
    options.headless = true;
    options.offline = true;  // nothing goes out of a benchmark
    options.seed = seed;
    options.data_dir = (scratch_ / "data").string();
    options.config_dir = (scratch_ / "config").string();
    world_ = std::make_unique<engine::World>(
        engine::WorldOptions{seed, engine::resolve_paths(app::chosen_folders(options))});
    app::install_services(*world_, options);
    if (auto* display = world_->service<engine::Display>()) display->set_draw_every_frame(drawn);
    content::register_game(*world_);
    world_->set_profiling(true);
}

GameBenchWorld::~GameBenchWorld() {
    // The world goes first, since its services may still hold files in the scratch folder; members
    // would otherwise be destroyed only after this body. The error code keeps a failed removal
    // from throwing out of the destructor.
    world_.reset();
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

void GameBenchWorld::enter_scene(std::string_view name, int frames) {
    world_->scenes().load(name);
    for (int i = 0; i < frames; ++i) step();
}

FramePhases GameBenchWorld::step() {
    // The counters are running totals, so they are read right around the step; the profile lookups
    // below stay out of the difference.
    const std::uint64_t before = harness::allocations_so_far();
    const std::uint64_t library_before = harness::library_allocations_so_far();
    world_->step(1.0f / 60);
    FramePhases f;
    f.allocations = static_cast<std::size_t>(harness::allocations_so_far() - before);
    f.library_allocations =
        static_cast<std::size_t>(harness::library_allocations_so_far() - library_before);
    const engine::FrameProfile& p = world_->last_frame_profile();
    constexpr double kMicro = 1e6;
    f.total = p.total * kMicro;
    f.physics = p.service(world_->service<engine::Physics>()) * kMicro;
    f.animation = p.service(world_->service<engine::AnimationService>()) * kMicro;
    f.ui =
        (p.service(world_->service<engine::UiSystem>()) + p.part(engine::FramePart::Gui)) * kMicro;
    f.draw = p.service(world_->service<engine::Display>()) * kMicro;
    // Logic is whatever the named phases leave over: a 900 µs frame with 200 physics, 150
    // animation, 50 UI and 300 draw leaves 200. The clamp keeps small timing differences from
    // making it negative.
    f.logic = std::max(0.0, f.total - f.physics - f.animation - f.ui - f.draw);
    return f;
}

}  // namespace bench_game
