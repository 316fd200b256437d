#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace app {
namespace {

// Limits that keep a mistyped file from meaning something absurd.
constexpr double kLongestRun = 24 * 3600.0;
constexpr std::size_t kMostEvents = 200000;
constexpr int kPadButtons = 32;
constexpr int kFingers = 10;
constexpr float kFarthestPixel = 100000.0f;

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
};

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool to_double(std::string_view w, double& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size() && std::isfinite(out);
}

bool to_int(std::string_view w, int& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// Reads one line's event after its time; "" or what was wrong.
std::string read_event(const std::vector<std::string_view>& w, ScriptedEvent& e) {
    const Kinds* k = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&](const Kinds& x) { return x.word == w[1]; });
    if (k == std::end(kKinds)) return "unknown event '" + std::string(w[1]) + "'";
    e.kind = k->kind;
    auto want = [&](std::size_t n) { return w.size() == n; };
    using K = ScriptedEvent::Kind;
    switch (e.kind) {
        case K::Press:
        case K::Release:
        case K::Tap:
            if (!want(3)) return "expected a key name after '" + std::string(w[1]) + "'";
            e.key = engine::key_from_name(w[2]);
            if (e.key == engine::Key::Unknown) return "unknown key '" + std::string(w[2]) + "'";
            return "";
        case K::PadPress:
        case K::PadRelease:
            if (!want(3) || !to_int(w[2], e.number) || e.number < 0 || e.number >= kPadButtons)
                return "expected a pad button from 0 to " + std::to_string(kPadButtons - 1);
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
                return "unknown axis '" + std::string(w[2]) + "' (horizontal or vertical)";
            }
            e.value = static_cast<float>(v);
            return "";
        }
        case K::TouchDown:
        case K::TouchMove: {
            double x = 0, y = 0;
            if (!want(5) || !to_int(w[2], e.number) || !to_double(w[3], x) || !to_double(w[4], y))
                return "expected a finger id and a position in pixels";
            if (e.number < 0 || e.number >= kFingers)
                return "expected a finger id from 0 to " + std::to_string(kFingers - 1);
            if (std::fabs(x) > kFarthestPixel || std::fabs(y) > kFarthestPixel)
                return "the position is far outside any window";
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            return "";
        }
        case K::TouchUp:
            if (!want(3) || !to_int(w[2], e.number) || e.number < 0 || e.number >= kFingers)
                return "expected a finger id from 0 to " + std::to_string(kFingers - 1);
            return "";
    }
    return "unknown event";
}

}  // namespace

std::optional<std::vector<ScriptedEvent>> parse_input_script(std::string_view text,
                                                             std::string* error) {
    std::vector<ScriptedEvent> events;
    int line_no = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_no;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = words_of(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "input script line " + std::to_string(line_no) + ": " + why;
            return std::nullopt;
        };
        ScriptedEvent e;
        if (!to_double(w[0], e.at) || e.at < 0 || e.at > kLongestRun)
            return fail("expected a time in seconds from 0 first, not '" + std::string(w[0]) + "'");
        if (w.size() < 2) return fail("expected an event after the time");
        if (std::string why = read_event(w, e); !why.empty()) return fail(why);
        if (events.size() >= kMostEvents)
            return fail("more than " + std::to_string(kMostEvents) + " events");
        events.push_back(std::move(e));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.at < b.at; });
    return events;
}

std::optional<std::vector<ScriptedEvent>> load_input_script(const std::string& path,
                                                            std::string* error, bool* unreadable) {
    if (unreadable) *unreadable = false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        if (unreadable) *unreadable = true;
        if (error) *error = "cannot read the input script '" + path + "'";
        return std::nullopt;
    }
    std::string why;
    auto events = parse_input_script(text.str(), &why);
    if (!events && error) *error = path + ": " + why;
    return events;
}

void InputScriptPlayer::feed(double now, engine::ScriptedInput& script) {
    using K = ScriptedEvent::Kind;
    while (next_ < events_.size() && events_[next_].at <= now) {
        const ScriptedEvent& e = events_[next_++];
        // A scripted pad is a pretend pad: connect it on first use.
        const bool pad = e.kind == K::PadPress || e.kind == K::PadRelease || e.kind == K::Axis;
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
        }
    }
}

}  // namespace app
