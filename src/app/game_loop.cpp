/*
 * Runs one whole session, from the flags to the exit code. run_game loads the input script if one
 * is named, merges its recorded start into the options, builds the world with its services and
 * scenes, then repeats a fixed frame: time step, scripted input, bot, world step, recording. The
 * setup order matters: services are installed before they are looked up, and recorded progress is
 * in place before the game is registered and the start scene loads.
 */
#include "app/game_loop.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/autoplay/autoplay_bot.h"
#include "app/frame_clock.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/output_folder.h"
#include "app/platform_services.h"
#include "app/state_hash.h"
#include "app/termination.h"
#include "content/game_content.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/display.h"
#include "platform/services/build_info.h"
#include "platform/services/platform_services.h"

namespace app {
namespace {

// The one line of JSON a script reads to judge a headless run.
std::string summary_json(engine::World& world, int frames) {
    // The notices key is set only when at least one was posted, so a reader must take a missing
    // key as none.
    engine::RunReport summary;
    summary.set("version", engine::build_info().version);
    summary.set("frames", frames);
    summary.set("seconds", static_cast<double>(world.time().realtime_since_startup()));
    summary.set("scene", world.scenes().active_name());
    // Trouble the player was told of on screen (saving, damaged files).
    if (std::size_t told = world.notices().posted().size(); told > 0)
        summary.set("notices", static_cast<long long>(told));
    summary.merge(world.report());
    summary.set("state_hash", state_hash_text(world));
    return summary.to_json();
}

// A replay meets the game its recording met: the recorded seed, window and
// saved progress, unless a flag says otherwise.
CommandLine replay_options(const CommandLine& flags, const RunStart& start) {
    CommandLine options = flags;
    // A flag beats the recording. A recorded seed 7 is used when no --seed is given; with --seed 9
    // the run uses 9 and the warning below tells of the difference. A script that brings no seed
    // leaves the seed as it was.
    if (start.seed && !flags.seed_given) options.seed = *start.seed;
    if (start.seed && flags.seed_given && *start.seed != flags.seed)
        engine::log_warning("replaying with --seed " + std::to_string(flags.seed) +
                            ", not the recorded seed " + std::to_string(*start.seed));
    if (start.window && !flags.window_given) {
        options.window_width = start.window->first;
        options.window_height = start.window->second;
        options.window_given = true;
    }
    // The recorded progress never overwrites the player's own: without
    // --data-dir it lives in memory for the replay.
    if (!start.prefs.empty() && flags.data_dir.empty()) options.progress_in_memory = true;
    return options;
}

// Relies on replay_options having run first, since that is where recorded progress is directed to
// memory instead of the player's own folder. The last branch takes a string for granted; std::get
// throws for any other type.
void restore_progress(engine::World& world, const RunStart& start) {
    auto& prefs = engine::PreferencesStore::of(world);
    prefs.transaction([&] {
        for (const auto& [key, value] : start.prefs) {
            if (const auto* i = std::get_if<std::int32_t>(&value))
                prefs.set_int(key, *i);
            else if (const auto* f = std::get_if<float>(&value))
                prefs.set_float(key, *f);
            else
                prefs.set_string(key, std::get<std::string>(value));
        }
    });
}

bool write_text_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // The flush brings out a failed write while it can still be reported; otherwise the text might
    // leave the buffer only in the destructor, which reports nothing. A file that did not open
    // gives false here too.
    return static_cast<bool>(out.flush());
}

// The window decides first: a windowed replay runs on the wall clock even if the script holds
// recorded steps. A headless run takes those steps, or a fixed 1/60 s when there are none.
std::unique_ptr<FrameClock> make_clock(const CommandLine& options, const InputScript* script) {
    if (!options.headless) return std::make_unique<WallClock>();
    if (script && !script->start.steps.empty())
        return std::make_unique<RecordedClock>(script->start.steps);
    return std::make_unique<VirtualClock>();
}

}  // namespace

// Exit codes: 66 for a script that cannot be read and 65 for one that fails to load otherwise, 73
// for an output that cannot be written, 64 for an unknown scene, 1 when the window or the
// screenshot fails, and 128 plus the number for a signal.
int run_game(const CommandLine& flags) {
    install_termination_handlers();
    std::optional<InputScript> script;
    if (!flags.input_script.empty()) {
        std::string error;
        bool unreadable = false;
        script = load_input_script(flags.input_script, &error, &unreadable);
        if (!script) {
            std::fprintf(stderr, "kravok: %s\n", error.c_str());
            return unreadable ? 66 : 65;
        }
    }
    const CommandLine options = script ? replay_options(flags, script->start) : flags;
    // The files the run writes get their folders now, not after the run.
    for (const auto& [file, flag] : {std::pair{options.screenshot, "--screenshot"},
                                     std::pair{options.record_input, "--record-input"},
                                     std::pair{options.autoplay_report, "--autoplay-report"}}) {
        if (file.empty()) continue;
        if (std::string why = make_output_folder(file, flag); !why.empty()) {
            std::fprintf(stderr, "kravok: %s\n", why.c_str());
            return 73;
        }
    }

    const engine::Paths folders = engine::resolve_paths(chosen_folders(options));
    // Opened before anything logs, so the file has the whole run.
    engine::LogFile log_file(folders.data);
    const engine::BuildInfo& build = engine::build_info();
    engine::log_info("kravok " + build.version +
                     (build.commit.empty() ? std::string() : " (commit " + build.commit + ")") +
                     ", seed " + std::to_string(options.seed));
    engine::World world(engine::WorldOptions{options.seed, folders});
    engine::log_info("assets from " + folders.assets.string() + ", saved progress in " +
                     (folders.data.empty() ? std::string("memory only") : folders.data.string()) +
                     ", player settings from " +
                     (folders.config.empty() ? std::string("nowhere") : folders.config.string()));
    install_services(world, options);
    engine::Display* display = world.service<engine::Display>();
    if (display && !display->ok() && !options.headless) {
        std::fprintf(stderr, "kravok: cannot open a window (try --headless)\n");
        return 1;
    }
    // Must stay ahead of recorder->begin, which writes the store's contents to the file: a replay
    // that is itself recorded then carries the progress it started from.
    if (script) restore_progress(world, script->start);
    auto* services = world.service<engine::PlatformServices>();
    if (script && script->start.development_build && services)
        services->set_development_build(*script->start.development_build);
    content::register_game(world, {.promo = {options.promo_root, options.geo_url}});

    std::string start = options.scene.empty() ? content::start_scene_name() : options.scene;
    if (!world.scenes().has_scene(start)) {
        std::string names;
        for (const std::string& name : world.scenes().names())
            names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "kravok: there is no scene named '%s'; the scenes are: %s\n",
                     start.c_str(), names.c_str());
        return 64;
    }
    std::optional<AutoplayBot> bot;
    if (options.autoplay) bot.emplace();
    std::optional<InputScriptPlayer> player;
    // Only the events are moved out; make_clock still reads script->start below.
    if (script) player.emplace(std::move(script->events));
    std::optional<InputRecorder> recorder;
    if (!options.record_input.empty()) {
        recorder.emplace(options.record_input);
        if (!recorder->ok()) {
            std::fprintf(stderr, "kravok: cannot write the recording '%s'\n",
                         options.record_input.c_str());
            return 73;
        }
        // The window as it opened, which may be the player's stored size.
        const engine::Vec2 window = display
                                        ? display->size()
                                        : engine::Vec2{static_cast<float>(options.window_width),
                                                       static_cast<float>(options.window_height)};
        // Stays ahead of the load call, so the header holds the progress from before the start
        // scene runs. Taken later, it could include changes that a replay would then make a second
        // time.
        recorder->begin(options.seed, static_cast<int>(window.x), static_cast<int>(window.y),
                        services && services->development_build(),
                        engine::PreferencesStore::of(world));
    }
    world.scenes().load(start);

    std::unique_ptr<FrameClock> clock = make_clock(options, script ? &*script : nullptr);
    engine::Input* input = world.service<engine::Input>();
    int frames = 0;
    const int frame_limit = run_frame_limit(options);
    // An autoplay run ends with the last level won, or when its frames run out.
    while (!world.quit_requested() && termination_signal() == 0 &&
           (frame_limit < 0 || frames < frame_limit) && !(bot && bot->finished())) {
        // WallClock does not wait for a rate of 0 or less, and the headless clocks ignore the
        // argument.
        float dt = clock->next_frame(options.headless ? -1 : world.time().target_frame_rate());
        // Events due by now land in the input of this frame.
        if (player && input)
            player->feed(world.time().realtime_precise(), frames + 1, input->script());
        if (bot) bot->tick(world);
        world.step(dt);
        // player->feed got frames + 1 before this line and record gets the raised count after it,
        // so both number the frame alike: a key recorded at @1 is fed back before the first step.
        ++frames;
        if (recorder && input) recorder->record(frames, dt, *input);
        if (bot) bot->watch(world);
    }

    // Reached however the loop ended, by a signal too. A failed write returns before the JSON
    // summary is printed.
    if (bot && !options.autoplay_report.empty() &&
        !write_text_file(options.autoplay_report, bot->levels().csv())) {
        std::fprintf(stderr, "kravok: cannot write the report '%s'\n",
                     options.autoplay_report.c_str());
        return 73;
    }
    // Printed even when a signal ended the loop. The exit code is then 128 plus the signal's
    // number, 130 for signal 2, and the screenshot's result is not asked for.
    if (options.headless) std::printf("%s\n", summary_json(world, frames).c_str());
    // Ended by a signal: the shell's way of saying so.
    if (int signal_number = termination_signal()) return 128 + signal_number;
    // A screenshot that was asked for and not written fails the run.
    if (display && !display->finish()) return 1;
    return 0;
}

}  // namespace app
