#include "app/game_loop.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/autoplay/autoplay_bot.h"
#include "app/frame_clock.h"
#include "app/input_script.h"
#include "app/platform_services.h"
#include "content/game_content.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/services/build_info.h"

namespace app {
namespace {

// The one line of JSON a script reads to judge a headless run.
std::string summary_json(engine::World& world, int frames) {
    engine::RunReport summary;
    summary.set("version", engine::build_info().version);
    summary.set("frames", frames);
    summary.set("seconds", static_cast<double>(world.time().realtime_since_startup()));
    summary.set("scene", world.scenes().active_name());
    // Trouble the player was told of on screen (saving, damaged files).
    if (std::size_t told = world.notices().posted().size(); told > 0)
        summary.set("notices", static_cast<long long>(told));
    summary.merge(world.report());
    return summary.to_json();
}

}  // namespace

int run_game(const CommandLine& options) {
    engine::World world(engine::WorldOptions{options.seed, {}});
    install_services(world, options);
    engine::Display* display = world.service<engine::Display>();
    if (display && !display->ok() && !options.headless) {
        std::fprintf(stderr, "kravok: cannot open a window (try --headless)\n");
        return 1;
    }
    content::register_game(world, {.promo = {options.promo_root, options.geo_url}});

    std::string start = options.scene.empty() ? content::start_scene_name() : options.scene;
    if (!world.scenes().has_scene(start)) {
        std::fprintf(stderr, "kravok: there is no scene named '%s'\n", start.c_str());
        return 64;
    }
    std::optional<AutoplayBot> bot;
    if (options.autoplay) bot.emplace();
    std::optional<InputScriptPlayer> script;
    if (!options.input_script.empty()) {
        std::string error;
        bool unreadable = false;
        auto events = load_input_script(options.input_script, &error, &unreadable);
        if (!events) {
            std::fprintf(stderr, "kravok: %s\n", error.c_str());
            return unreadable ? 66 : 65;
        }
        script.emplace(std::move(*events));
    }
    // A screenshot asked for in a folder of its own needs no folder made first.
    if (!options.screenshot.empty()) {
        const auto folder = std::filesystem::path(options.screenshot).parent_path();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    }
    world.scenes().load(start);

    std::unique_ptr<FrameClock> clock;
    if (options.headless) {
        clock = std::make_unique<VirtualClock>();
    } else {
        clock = std::make_unique<WallClock>();
    }

    int frames = 0;
    // A headless run for a screenshot ends with the frame it was taken of.
    int frame_limit = options.frames;
    if (options.headless && frame_limit < 0 && !options.screenshot.empty() &&
        options.screenshot_frame >= 1)
        frame_limit = options.screenshot_frame;
    while (!world.quit_requested() && (frame_limit < 0 || frames < frame_limit)) {
        float dt = clock->next_frame(options.headless ? -1 : world.time().target_frame_rate());
        // Events due by now land in the input of this frame.
        if (script) {
            if (auto* input = world.service<engine::Input>())
                script->feed(world.time().realtime_precise(), input->script());
        }
        if (bot) bot->tick(world);
        world.step(dt);
        ++frames;
    }

    if (options.headless) std::printf("%s\n", summary_json(world, frames).c_str());
    // A screenshot that was asked for and not written fails the run.
    if (display && !display->finish()) return 1;
    return 0;
}

}  // namespace app
