/*
 * Turns the argument list into a CommandLine or a one-line refusal, and builds the texts for
 * --help. parse_command_line looks each argument up in the table from flags(), takes the next
 * argument as its value if the entry names one, and lets the entry's apply function check and
 * store it. A non-empty Refusal ends the parse; otherwise check_together judges the finished set,
 * so the order of the flags does not matter to it. usage_text walks the same table, which keeps
 * parser and help in step.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace app {
namespace {

// A refusal, one line; empty when the value was taken.
using Refusal = std::string;

// Succeeds only when the whole text is one number that fits T: from_chars takes no leading space
// or plus sign, and the end check turns away "12x". By then out already holds 12, so a caller must
// go by the result, not by out.
template <class T>
bool parse_number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Tells a number too long for long long from text that is no number at all, since parse_number
// fails for both.
bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A frame count from `lowest` up to kMaxRunFrames, for the flag `flag`.
Refusal parse_frames(std::string_view flag, std::string_view text, int lowest, int& out) {
    long long n = 0;
    const bool number = parse_number(text, n);
    // "abc" and "-5" stop here. Twenty-five nines fail parse_number but pass all_digits, so they
    // go on to the message about the limit. n is compared only when number is true.
    if ((!number && !all_digits(text)) || (number && n < lowest))
        return std::string(flag) + " needs a whole number of frames from " + std::to_string(lowest);
    // A number too long for any integer is as absurd as one just over the limit.
    if (!number || n > kMaxRunFrames)
        return std::string(flag) + " " + std::string(text) + " is more than the limit of " +
               std::to_string(kMaxRunFrames) + " frames (" + std::to_string(kMaxRunHours) +
               " hours at 60 frames a second)";
    // At most 864000 here (4 x 60 x 60 x 60), so the narrowing to int loses nothing.
    out = static_cast<int>(n);
    return {};
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not one number. The limits themselves are accepted. w and h may be overwritten even when the
// size is refused; parse_command_line then drops the whole CommandLine.
bool parse_size(std::string_view text, int& w, int& h) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

bool web_address(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

// A flag's text value, refused when empty.
Refusal take_text(std::string& out, std::string_view value, std::string_view what) {
    // An empty string in CommandLine stands for a flag not given, so an empty value could not be
    // told from that. what is the whole refusal sentence, not the flag's name.
    if (value.empty()) return std::string(what);
    out = std::string(value);
    return {};
}

struct Flag {
    const char* group;
    const char* name;
    // parse_command_line also goes by this pointer to decide whether the next argument belongs to
    // the flag, so it must be set for a flag that takes a value.
    const char* value;  // the value's name in --help; nullptr: a switch
    const char* help;
    // Takes the value (a switch gets an empty one); a refusal otherwise.
    Refusal (*apply)(CommandLine&, std::string_view);
};

// usage_text compares these as pointers, not as text, so the entries of a group should share one
// constant and stand together; a group split in two would get its heading twice.
constexpr const char* kRunning = "running";
constexpr const char* kPictures = "pictures, input scripts and replays";
constexpr const char* kFolders = "folders";
constexpr const char* kNetwork = "network";
constexpr const char* kInformation = "information";

// Every flag, in the order --help shows them; a group is shown where its
// first flag stands.
const std::vector<Flag>& flags() {
    // Built on the first call and not changed after, so the pointers find_flag hands out stay
    // valid. The lambdas must capture nothing, as apply is a plain function pointer.
    static const std::vector<Flag> table = {
        {kRunning, "--headless", nullptr,
         "run without a window or sound (virtual clock, 60 frames/s)",
         [](CommandLine& o, std::string_view) {
             o.headless = true;
             return Refusal();
         }},
        {kRunning, "--frames", "N", "stop after N frames (headless runs print a JSON summary)",
         [](CommandLine& o, std::string_view v) {
             return parse_frames("--frames", v, 0, o.frames);
         }},
        {kRunning, "--seed", "S", "seed of the game's random numbers (default 0)",
         [](CommandLine& o, std::string_view v) {
             // The field is unsigned, so "-1" is refused. 0 is both the default and a seed one may
             // ask for; only seed_given tells replay_options which of the two it is.
             if (!parse_number(v, o.seed)) return Refusal("--seed needs a whole number");
             o.seed_given = true;
             return Refusal();
         }},
        {kRunning, "--scene", "NAME", "start in the scene NAME instead of the boot scene",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.scene, v, "--scene needs a scene name");
         }},
        {kRunning, "--window", "WxH", "window size (default 1280x720 or as set in OPTIONS)",
         [](CommandLine& o, std::string_view v) {
             if (!parse_size(v, o.window_width, o.window_height))
                 return Refusal("--window needs a size such as 1280x720");
             o.window_given = true;
             return Refusal();
         }},
        {kRunning, "--autoplay", nullptr, "let the bot play, through the same keys and touches",
         [](CommandLine& o, std::string_view) {
             o.autoplay = true;
             return Refusal();
         }},
        {kRunning, "--autoplay-report", "FILE", "write the bot's levels to FILE as CSV",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.autoplay_report, v, "--autoplay-report needs a file name");
         }},
        {kPictures, "--screenshot", "FILE",
         "write a PNG of the frame given by --at-frame (default: the last)",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.screenshot, v, "--screenshot needs a file name");
         }},
        {kPictures, "--at-frame", "N",
         "the frame of --screenshot; a headless run without --frames stops there",
         [](CommandLine& o, std::string_view v) {
             // The lowest is 1, not 0 as for --frames, because the first frame run has number 1.
             return parse_frames("--at-frame", v, 1, o.screenshot_frame);
         }},
        {kPictures, "--input-script", "FILE",
         "play the timed input events of FILE (keys, pad, touches)",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.input_script, v, "--input-script needs a file name");
         }},
        {kPictures, "--record-input", "FILE",
         "write the run's input to FILE, for --input-script to replay",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.record_input, v, "--record-input needs a file name");
         }},
        {kFolders, "--assets-dir", "DIR", "read the game's data files from DIR",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.assets_dir, v, "--assets-dir needs a folder");
         }},
        {kFolders, "--data-dir", "DIR", "keep saved progress and the log in DIR",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.data_dir, v, "--data-dir needs a folder");
         }},
        {kFolders, "--config-dir", "DIR",
         "read the player's own settings files (pad mappings) from DIR",
         [](CommandLine& o, std::string_view v) {
             return take_text(o.config_dir, v, "--config-dir needs a folder");
         }},
        {kNetwork, "--offline", nullptr, "play as if the network were down: no ads, no downloads",
         [](CommandLine& o, std::string_view) {
             o.offline = true;
             return Refusal();
         }},
        {kNetwork, "--promo-root", "URL", "fetch the house ads' material from URL (both servers)",
         [](CommandLine& o, std::string_view v) {
             if (!web_address(v))
                 return Refusal("--promo-root needs an http:// or https:// address");
             o.promo_root = std::string(v);
             return Refusal();
         }},
        {kNetwork, "--geo-url", "URL", "ask URL for the player's country",
         [](CommandLine& o, std::string_view v) {
             if (!web_address(v)) return Refusal("--geo-url needs an http:// or https:// address");
             o.geo_url = std::string(v);
             return Refusal();
         }},
        {kInformation, "--help", nullptr, "show this text and the folders a run would use",
         [](CommandLine& o, std::string_view) {
             o.help = true;
             return Refusal();
         }},
        {kInformation, "--version", nullptr, "show the version, the commit and the libraries",
         [](CommandLine& o, std::string_view) {
             o.version = true;
             return Refusal();
         }},
    };
    return table;
}

// Returns null for an unknown name. -h is turned into --help before the search, so it has no entry
// and usage_text does not list it.
const Flag* find_flag(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Flag& f : flags())
        if (name == f.name) return &f;
    return nullptr;
}

// What no single flag can judge: flags that contradict one another.
Refusal check_together(const CommandLine& o) {
    // Both fields are -1 by default, so a rule applies only to values that were given. With
    // --frames 60, --at-frame 60 passes and --at-frame 61 is refused.
    if (o.screenshot_frame >= 1 && o.frames >= 0 && o.screenshot_frame > o.frames)
        return "--at-frame " + std::to_string(o.screenshot_frame) +
               " is after the run's last frame (--frames " + std::to_string(o.frames) + ")";
    // A windowed run has no use for --at-frame alone; saying so beats a run
    // that quietly ignores it.
    if (o.screenshot_frame >= 1 && o.screenshot.empty() && !o.headless)
        return "--at-frame needs --screenshot FILE (or --headless, to stop at that frame)";
    return {};
}

std::string flag_and_value(const Flag& f) {
    return f.value ? std::string(f.name) + " " + f.value : std::string(f.name);
}

}  // namespace

std::string usage_text() {
    // The help texts line up in one column, just right of the longest flag.
    std::size_t width = 0;
    for (const Flag& f : flags()) width = std::max(width, flag_and_value(f).size());
    std::string text = "usage: kravok [options]\n";
    const char* group = nullptr;
    for (const Flag& f : flags()) {
        if (group != f.group) {
            group = f.group;
            text += std::string("\n") + group + ":\n";
        }
        std::string left = flag_and_value(f);
        // The longest left side, "--autoplay-report FILE", has 22 characters. Padding to 24 plus
        // the indent of 2 makes the help texts begin after 26 characters, and the resize cannot
        // cut a name short.
        left.resize(width + 2, ' ');
        text += "  " + left + f.help + "\n";
    }
    return text;
}

engine::Paths chosen_folders(const CommandLine& options) {
    return {options.assets_dir, options.data_dir, options.config_dir};
}

std::string folders_text(const engine::Paths& folders) {
    auto shown = [](const std::filesystem::path& p, const char* none) {
        return p.empty() ? std::string(none) : p.string();
    };
    return "\nfolders this run would use:\n"
           "  assets   " +
           shown(folders.assets, "(none)") +
           "\n"
           "  data     " +
           shown(folders.data, "(none: progress is not saved)") +
           "\n"
           "  config   " +
           shown(folders.config, "(none)") +
           "\n"
           "  log      " +
           (folders.data.empty() ? std::string("(none: the terminal only)")
                                 : (folders.data / engine::LogFile::kName).string()) +
           "\n";
}

// --frames 0 counts as given and returns 0, a run without frames. --headless --at-frame 30 gives
// 30; without --headless the same flag gives -1, and the run goes on past its screenshot.
int run_frame_limit(const CommandLine& options) {
    if (options.frames >= 0) return options.frames;
    if (options.headless && options.screenshot_frame >= 1) return options.screenshot_frame;
    return -1;
}

// args must not include the program's name, as the first one is looked up like the others. A flag
// given twice keeps its last value, since apply overwrites the field.
ParseResult parse_command_line(std::span<const std::string_view> args) {
    CommandLine o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Flag* flag = find_flag(args[i]);
        if (!flag) return fail("unknown option '" + std::string(args[i]) + "' (try --help)");
        std::string_view value;
        if (flag->value) {
            if (i + 1 >= args.size())
                return fail(std::string(flag->name) + " needs a value: " + flag->name + " " +
                            flag->value);
            // Taken whatever it looks like, so "--frames -5" reaches parse_frames and is refused
            // there. Moving i on keeps the value from being read as an option.
            value = args[++i];
        }
        if (Refusal why = flag->apply(o, value); !why.empty()) return fail(why);
    }
    if (Refusal why = check_together(o); !why.empty()) return fail(why);
    return {o, {}};
}

}  // namespace app
