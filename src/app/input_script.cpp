/*
 * Turns the text of an input script into events and feeds them to the game's input as their time
 * comes. The loader reads the file and hands its text to the parser, which cuts each line into
 * words and sends it to the reader for start lines or the one for timed events. Both readers
 * answer with an empty string for success or the reason for failure, and the first failure ends
 * the parse. The result is one list, seconds-timed events first and frame-timed ones after, and
 * the player depends on that layout: it finds the border once and walks each part with its own
 * cursor.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/file_read.h"
#include "platform/core/quoted.h"

namespace app {
namespace {

// Limits that keep a mistyped file from meaning something absurd.
constexpr double kLongestRun = 24 * 3600.0;
constexpr std::size_t kMostEvents = 200000;
constexpr float kFarthestPixel = 100000.0f;
// A recording's frames: a day at a fast screen's rate.
constexpr int kMostFrames = 24 * 3600 * 240;
constexpr float kLongestFrame = 1.0f;
constexpr std::size_t kMostPrefs = 10000;
constexpr int kSmallestWindow = 160;
constexpr int kLargestWindow = 16384;

// Ties a script word to its kind. A new kind needs a row here and a case in both read_event and
// send: without the one in read_event its lines are refused as unknown, and without the one in
// send nothing happens.
struct Kinds {
    std::string_view word;
    ScriptedEvent::Kind kind;
};
constexpr Kinds kKinds[] = {
    {"press", ScriptedEvent::Kind::Press},
    {"release", ScriptedEvent::Kind::Release},
    {"tap", ScriptedEvent::Kind::Tap},
    {"pad_press", ScriptedEvent::Kind::PadPress},
    {"pad_release", ScriptedEvent::Kind::PadRelease},
    {"axis", ScriptedEvent::Kind::Axis},
    {"touch_down", ScriptedEvent::Kind::TouchDown},
    {"touch_move", ScriptedEvent::Kind::TouchMove},
    {"touch_up", ScriptedEvent::Kind::TouchUp},
    {"focus_lost", ScriptedEvent::Kind::FocusLost},
};

// Splits at spaces and tabs, so "0.5  tap z" gives three words however wide the gaps are. The
// words are views into the line, so the script's text must outlive them.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Blanks at the end of a line leave j equal to i, and no empty word is added for them.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a number: "1.5s" stops short of the end and is refused. from_chars also
// accepts "inf" and "nan", which would slip through later range checks, hence the isfinite test.
bool to_double(std::string_view w, double& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size() && std::isfinite(out);
}

// A number too large for an int is refused through ec. On false, out may still have changed: "12x"
// stores 12 first, so callers must not use it then.
bool to_int(std::string_view w, int& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// Reads one line's event after its time; "" or what was wrong.
std::string read_event(const std::vector<std::string_view>& w, ScriptedEvent& e) {
    // Reads w[1] unchecked; the caller has already made sure there are at least two words.
    const Kinds* k = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&](const Kinds& x) { return x.word == w[1]; });
    if (k == std::end(kKinds)) return "unknown event " + engine::quoted_text(w[1]);
    e.kind = k->kind;
    // The count includes the time and the event word, so "0.5 tap z" is 3.
    auto want = [&](std::size_t n) { return w.size() == n; };
    using K = ScriptedEvent::Kind;
    switch (e.kind) {
        case K::Press:
        case K::Release:
        case K::Tap:
            if (!want(3)) return "expected a key name after " + engine::quoted_text(w[1]);
            e.key = engine::key_from_name(w[2]);
            if (e.key == engine::Key::Unknown) return "unknown key " + engine::quoted_text(w[2]);
            return "";
        case K::PadPress:
        case K::PadRelease:
            // The word count is tested first because w[2] exists only when it holds; the other
            // cases keep the same order.
            if (!want(3) || !to_int(w[2], e.number) || e.number < 0 ||
                e.number >= kScriptPadButtons)
                return "expected a pad button from 0 to " + std::to_string(kScriptPadButtons - 1);
            return "";
        case K::Axis: {
            double v = 0;
            if (!want(4) || !to_double(w[3], v) || v < -1 || v > 1)
                return "expected 'axis horizontal|vertical' and a value from -1 to 1";
            if (w[2] == "horizontal") {
                e.axis = std::string(engine::kAxisHorizontal);
            } else if (w[2] == "vertical") {
                e.axis = std::string(engine::kAxisVertical);
            } else {
                return "unknown axis " + engine::quoted_text(w[2]) + " (horizontal or vertical)";
            }
            e.value = static_cast<float>(v);
            return "";
        }
        case K::TouchDown:
        case K::TouchMove: {
            double x = 0, y = 0;
            if (!want(5) || !to_int(w[2], e.number) || !to_double(w[3], x) || !to_double(w[4], y))
                return "expected a finger id and a position in pixels";
            if (e.number < 0 || e.number >= kScriptFingers)
                return "expected a finger id from 0 to " + std::to_string(kScriptFingers - 1);
            // Negative positions are allowed, as only the distance from zero is limited. The test
            // runs on the doubles, before they are narrowed to float.
            if (std::fabs(x) > kFarthestPixel || std::fabs(y) > kFarthestPixel)
                return "the position is far outside any window";
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            return "";
        }
        case K::TouchUp:
            if (!want(3) || !to_int(w[2], e.number) || e.number < 0 || e.number >= kScriptFingers)
                return "expected a finger id from 0 to " + std::to_string(kScriptFingers - 1);
            return "";
        case K::FocusLost:
            if (!want(2)) return "expected nothing after 'focus_lost'";
            return "";
    }
    // Reached only by a kind that is in the table but has no case above.
    return "unknown event";
}

}  // namespace

namespace {

// Unlike to_int this takes the full 64-bit range, and a minus sign is refused because the type is
// unsigned.
bool to_u64(std::string_view w, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// "seed", "window", "build" and "pref" lines; "" or what was wrong.
std::string read_start_line(const std::vector<std::string_view>& w, RunStart& start) {
    // Expects w[0] to be one of the four start words: whatever is not build, seed or window is
    // read as a pref. A repeated build, seed or window line replaces the earlier value.
    if (w[0] == "build") {
        if (w.size() != 2 || (w[1] != "player" && w[1] != "development"))
            return "expected 'build' and player or development";
        start.development_build = w[1] == "development";
        return "";
    }
    if (w[0] == "seed") {
        std::uint64_t seed = 0;
        if (w.size() != 2 || !to_u64(w[1], seed)) return "expected 'seed' and a whole number";
        start.seed = seed;
        return "";
    }
    if (w[0] == "window") {
        int width = 0, height = 0;
        // npos stands for both a wrong word count and a missing 'x', so the test below covers the
        // two at once. "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" fails because
        // the second part is not all number.
        const std::size_t x = w.size() == 2 ? w[1].find('x') : std::string_view::npos;
        if (x == std::string_view::npos || !to_int(w[1].substr(0, x), width) ||
            !to_int(w[1].substr(x + 1), height) || width < kSmallestWindow ||
            height < kSmallestWindow || width > kLargestWindow || height > kLargestWindow)
            return "expected 'window' and a size such as 1280x720";
        start.window = std::make_pair(width, height);
        return "";
    }
    // pref int|float|string <key> <value>
    if (w.size() != 4) return "expected 'pref', a kind (int, float, string), a key and a value";
    if (start.prefs.size() >= kMostPrefs)
        return "more than " + std::to_string(kMostPrefs) + " saved values";
    auto key = unescape_script_word(w[2]);
    // A lone "%" decodes to an empty text, which is fine as a value but refused as a key.
    if (!key || key->empty()) return "the key is not a %XX-escaped word";
    if (w[1] == "int") {
        int v = 0;
        if (!to_int(w[3], v)) return "expected a whole number for " + engine::quoted_text(*key);
        // Values are appended, so a key given twice stays in the list twice, in file order.
        start.prefs.emplace_back(*key, engine::PrefValue(std::int32_t{v}));
    } else if (w[1] == "float") {
        double v = 0;
        if (!to_double(w[3], v)) return "expected a number for " + engine::quoted_text(*key);
        start.prefs.emplace_back(*key, engine::PrefValue(static_cast<float>(v)));
    } else if (w[1] == "string") {
        auto v = unescape_script_word(w[3]);
        if (!v) return "the text of " + engine::quoted_text(*key) + " is not a %XX-escaped word";
        start.prefs.emplace_back(*key, engine::PrefValue(std::move(*v)));
    } else {
        return "unknown kind " + engine::quoted_text(w[1]) + " (int, float or string)";
    }
    return "";
}

// "@N": a frame of the run from 1.
bool to_frame(std::string_view w, int& frame) {
    return w.size() > 1 && w[0] == '@' && to_int(w.substr(1), frame) && frame >= 1 &&
           frame <= kMostFrames;
}

}  // namespace

std::optional<InputScript> parse_input_script(std::string_view text, std::string* error) {
    InputScript script;
    std::vector<ScriptedEvent> by_frame;
    int line_no = 0;
    std::size_t start = 0;
    // The test is <= so that text without a final line break still ends cleanly: the last line
    // sets start to size + 1. Empty text passes once with no words and gives an empty script.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_no;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // With Windows line ends the '\r' would otherwise stick to the last word and make "z" an
        // unknown key.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = words_of(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "input script line " + std::to_string(line_no) + ": " + why;
            return std::nullopt;
        };
        // Start lines carry no time and are accepted anywhere in the file, not just at its top.
        if (w[0] == "seed" || w[0] == "window" || w[0] == "build" || w[0] == "pref") {
            if (std::string why = read_start_line(w, script.start); !why.empty()) return fail(why);
            continue;
        }
        ScriptedEvent e;
        // Only an "@N" time sets e.frame. For a time in seconds it stays -1, and that is how the
        // two sorts of event are told apart from here on.
        if (w[0].starts_with('@')) {
            if (!to_frame(w[0], e.frame))
                return fail("expected a frame from @1 to @" + std::to_string(kMostFrames) +
                            ", not " + engine::quoted_text(w[0]));
        } else if (!to_double(w[0], e.at) || e.at < 0 || e.at > kLongestRun) {
            return fail("expected a time in seconds from 0 first, not " +
                        engine::quoted_text(w[0]));
        }
        if (w.size() < 2) return fail("expected an event after the time");
        // A step is no input event, so it is missing from the table and must be caught before
        // read_event.
        if (w[1] == "step") {
            double seconds = 0;
            if (e.frame < 0) return fail("a frame step goes with a frame ('@N step SECONDS')");
            if (w.size() != 3 || !to_double(w[2], seconds) || seconds <= 0 ||
                seconds > kLongestFrame)
                return fail("expected the frame's length in seconds, above 0 and at most 1");
            // Steps are not sorted later, so their file order has to be right already. An equal
            // frame is refused too: two steps for @5 are an error.
            if (!script.start.steps.empty() && script.start.steps.back().frame >= e.frame)
                return fail("frame steps must come in frame order");
            script.start.steps.push_back({e.frame, static_cast<float>(seconds)});
            continue;
        }
        if (std::string why = read_event(w, e); !why.empty()) return fail(why);
        if (script.events.size() + by_frame.size() >= kMostEvents)
            return fail("more than " + std::to_string(kMostEvents) + " events");
        (e.frame < 0 ? script.events : by_frame).push_back(std::move(e));
    }
    // The sort must be stable: "1.5 press z" followed by "1.5 release z" has to stay in that
    // order, or the key would end up held.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.at < b.at; });
    std::stable_sort(
        by_frame.begin(), by_frame.end(),
        [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    // Frame-timed events go behind all seconds-timed ones, even those due earlier in the run.
    script.events.insert(script.events.end(), std::make_move_iterator(by_frame.begin()),
                         std::make_move_iterator(by_frame.end()));
    return script;
}

std::string escape_script_word(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned so that values above 127 are valid for isalnum and for the table index:
    // a space becomes "%20", '%' itself "%25".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // An empty text still needs a word on the line.
    return out.empty() ? "%" : out;
}

std::optional<std::string> unescape_script_word(std::string_view word) {
    // This cannot be mistaken for an escaped byte, since escape_script_word follows each other '%'
    // with two digits.
    if (word == "%") return std::string();
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        // An escape cut short is refused: in "a%2" i is 1 and the size 3, while "a%20" has room
        // for both digits.
        if (i + 2 >= word.size()) return std::nullopt;
        const unsigned char high = word[i + 1], low = word[i + 2];
        // Checked first because from_chars would take "-1" as a number and stop early at "2g".
        if (!std::isxdigit(high) || !std::isxdigit(low)) return std::nullopt;
        int value = 0;
        std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::optional<InputScript> load_input_script(const std::string& path, std::string* error,
                                             bool* unreadable) {
    if (unreadable) *unreadable = false;
    std::string why;
    std::optional<std::string> text = engine::read_regular_file(path, kMaxInputScriptBytes, &why);
    if (!text) {
        if (unreadable) *unreadable = true;
        if (error)
            *error = "cannot read the input script " + engine::quoted_path(path) + ": " + why;
        return std::nullopt;
    }
    auto script = parse_input_script(*text, &why);
    // The parser writes to why rather than error, so the path can be put in front of its message.
    if (!script && error) *error = engine::quoted_path(path) + ": " + why;
    return script;
}

// Needs the order the parser returns. A seconds-timed event placed after a frame-timed one would
// fall in the second part, where its frame of -1 counts as due at once.
InputScriptPlayer::InputScriptPlayer(std::vector<ScriptedEvent> events)
    : events_(std::move(events)) {
    seconds_end_ =
        static_cast<std::size_t>(std::find_if(events_.begin(), events_.end(),
                                              [](const ScriptedEvent& e) { return e.frame >= 0; }) -
                                 events_.begin());
    next_frame_ = seconds_end_;
}

// Sends each event once, in list order, seconds-timed before frame-timed. If time jumps, all that
// was passed goes in one call: with events at 1.5 and 1.52, a call at 1.6 sends both.
void InputScriptPlayer::feed(double now, int frame, engine::ScriptedInput& script) {
    while (next_seconds_ < seconds_end_ && events_[next_seconds_].at <= now)
        send(events_[next_seconds_++], script);
    while (next_frame_ < events_.size() && events_[next_frame_].frame <= frame)
        send(events_[next_frame_++], script);
}

void InputScriptPlayer::send(const ScriptedEvent& e, engine::ScriptedInput& script) {
    using K = ScriptedEvent::Kind;
    // A scripted pad is a pretend pad: connect it on first use.
    const bool pad = e.kind == K::PadPress || e.kind == K::PadRelease || e.kind == K::Axis;
    // This has to come before the switch, so that the pad is connected when its first button or
    // axis arrives.
    if (pad && !pad_connected_) {
        script.connect_pad(true);
        pad_connected_ = true;
    }
    switch (e.kind) {
        case K::Press:
            script.press(e.key);
            break;
        case K::Release:
            script.release(e.key);
            break;
        case K::Tap:
            script.tap(e.key);
            break;
        case K::PadPress:
            script.press_pad_button(e.number);
            break;
        case K::PadRelease:
            script.release_pad_button(e.number);
            break;
        case K::Axis:
            script.set_axis(e.axis, e.value);
            break;
        case K::TouchDown:
            script.touch_down(e.number, e.position);
            break;
        case K::TouchMove:
            script.touch_move(e.number, e.position);
            break;
        case K::TouchUp:
            script.touch_up(e.number);
            break;
        case K::FocusLost:
            script.interrupt();
            break;
    }
}

}  // namespace app
