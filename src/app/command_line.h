#pragma once
// The program's flags. Parsing never exits: main() decides what a usage
// error or --help does. Every flag is one entry of a table (command_line.cpp)
// that both the parser and --help read, grouped by what the flag is for.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/paths.h"

namespace app {

// The longest run --frames and --at-frame accept: four hours at the game's
// 60 frames a second. Anything longer is a typo, not a test.
inline constexpr int kMaxRunHours = 4;
inline constexpr int kMaxRunFrames = kMaxRunHours * 60 * 60 * 60;

struct CommandLine {
    bool headless = false;
    bool offline = false;  // no ads, downloads or probes: the network counts as down
    bool help = false;
    bool version = false;
    int frames = -1;  // -1: until the player quits
    std::uint64_t seed = 0;
    bool seed_given = false;
    std::string scene;  // empty: the start scene
    // Folders; empty: found as the engine's paths module says.
    std::string assets_dir;
    std::string data_dir;
    std::string config_dir;
    std::string screenshot;
    std::string input_script;     // empty: no scripted input
    bool autoplay = false;        // the bot plays
    std::string autoplay_report;  // empty: no CSV of the bot's levels
    std::string record_input;     // empty: nothing recorded
    int screenshot_frame = -1;    // --at-frame; -1: the last frame
    std::string promo_root;       // empty: the servers of assets/promo.json
    std::string geo_url;          // empty: the country lookup of assets/promo.json
    int window_width = 1280;
    int window_height = 720;
    bool window_given = false;
    // Not a flag: a replay that brings its own saved progress keeps it in
    // memory, away from the player's.
    bool progress_in_memory = false;
};

struct ParseResult {
    std::optional<CommandLine> options;
    std::string error;  // one line, when options is empty
};

ParseResult parse_command_line(std::span<const std::string_view> args);

// The frame after which the run ends by itself; -1: when the player quits.
// --frames says so; a headless run without it stops at --at-frame.
int run_frame_limit(const CommandLine& options);

// The text --help prints, the flags grouped by purpose.
std::string usage_text();

// The folders the flags name (empty where none is given).
engine::Paths chosen_folders(const CommandLine& options);
// The folders a run uses, as --help lists them after the usage.
std::string folders_text(const engine::Paths& folders);

}  // namespace app
