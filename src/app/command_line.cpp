#include "app/command_line.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse_size(std::string_view text, int& w, int& h) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

bool web_address(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

std::string usage_text() {
    return "usage: kravok [options]\n"
           "\n"
           "  --headless           run without a window or sound (virtual clock, 60 frames/s)\n"
           "  --frames N           stop after N frames (headless runs print a JSON summary)\n"
           "  --seed S             seed of the game's random numbers (default 0)\n"
           "  --scene NAME         start in the scene NAME instead of the boot scene\n"
           "  --assets-dir DIR     read the game's data files from DIR\n"
           "  --data-dir DIR       keep saved progress in DIR\n"
           "  --config-dir DIR     read the player's own settings files (pad mappings) from DIR\n"
           "  --screenshot FILE    write a PNG of the frame given by --at-frame (default: the "
           "last)\n"
           "  --at-frame N         the frame number for --screenshot\n"
           "  --window WxH         window size (default 1280x720)\n"
           "  --input-script FILE  play the timed input events of FILE (keys, pad, touches)\n"
           "  --autoplay           let the bot play, through the same keys and touches\n"
           "  --autoplay-report FILE  write the bot's levels to FILE as CSV\n"
           "  --promo-root URL     fetch the house ads' material from URL (both servers)\n"
           "  --geo-url URL        ask URL for the player's country\n"
           "  --record-input FILE  write the run's input to FILE, for --input-script to replay\n"
           "  --offline            play as if the network were down: no ads, no downloads\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}

engine::Paths chosen_folders(const CommandLine& options) {
    return {options.assets_dir, options.data_dir, options.config_dir};
}

std::string folders_text(const engine::Paths& folders) {
    auto shown = [](const std::filesystem::path& p, const char* none) {
        return p.empty() ? std::string(none) : p.string();
    };
    return "\nfolders:\n"
           "  assets   " +
           shown(folders.assets, "(none)") +
           "\n"
           "  data     " +
           shown(folders.data, "(none: progress is not saved)") +
           "\n"
           "  config   " +
           shown(folders.config, "(none)") + "\n";
}

ParseResult parse_command_line(std::span<const std::string_view> args) {
    CommandLine o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--frames") {
            if (!value(v) || !parse_number(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of frames");
        } else if (a == "--seed") {
            if (!value(v) || !parse_number(v, o.seed)) return fail("--seed needs a whole number");
            o.seed_given = true;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = std::string(v);
        } else if (a == "--assets-dir") {
            if (!value(v) || v.empty()) return fail("--assets-dir needs a folder");
            o.assets_dir = std::string(v);
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.data_dir = std::string(v);
        } else if (a == "--config-dir") {
            if (!value(v) || v.empty()) return fail("--config-dir needs a folder");
            o.config_dir = std::string(v);
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = std::string(v);
        } else if (a == "--at-frame") {
            if (!value(v) || !parse_number(v, o.screenshot_frame) || o.screenshot_frame < 1)
                return fail("--at-frame needs a frame number from 1");
        } else if (a == "--record-input") {
            if (!value(v) || v.empty()) return fail("--record-input needs a file name");
            o.record_input = std::string(v);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-report") {
            if (!value(v) || v.empty()) return fail("--autoplay-report needs a file name");
            o.autoplay_report = std::string(v);
        } else if (a == "--input-script") {
            if (!value(v) || v.empty()) return fail("--input-script needs a file name");
            o.input_script = std::string(v);
        } else if (a == "--promo-root" || a == "--geo-url") {
            if (!value(v) || !web_address(v))
                return fail(std::string(a) + " needs an http:// or https:// address");
            (a == "--promo-root" ? o.promo_root : o.geo_url) = std::string(v);
        } else if (a == "--window") {
            if (!value(v) || !parse_size(v, o.window_width, o.window_height))
                return fail("--window needs a size such as 1280x720");
            o.window_given = true;
        } else {
            return fail("unknown option '" + std::string(a) + "' (try --help)");
        }
    }
    return {o, {}};
}

}  // namespace app
