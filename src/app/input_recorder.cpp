/*
 * Writes a run as a text script that --input-script can play back. begin puts down the start
 * (seed, window, build, preferences) and must come before the first record, which is called once a
 * frame. record compares the input with the state kept from earlier frames and writes only what
 * changed, so a frame without changes adds nothing.
 */
#include "app/input_recorder.h"

#include <cstdio>

#include "app/input_script.h"
#include "platform/prefs/preferences_store.h"

namespace app {
namespace {

// Enough digits for a float to read back as the very same float.
std::string exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {}

void InputRecorder::begin(std::uint64_t seed, int window_width, int window_height,
                          bool development_build, const engine::PreferencesStore& prefs) {
    out_ << "# kravok input recording: replay with --input-script\n";
    out_ << "seed " << seed << "\n";
    out_ << "window " << window_width << "x" << window_height << "\n";
    out_ << "build " << (development_build ? "development" : "player") << "\n";
    for (const auto& [key, value] : prefs.snapshot()) {
        out_ << "pref ";
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out_ << "int " << escape_script_word(key) << " " << *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            out_ << "float " << escape_script_word(key) << " " << exact(*f);
        } else {
            out_ << "string " << escape_script_word(key) << " "
                 << escape_script_word(std::get<std::string>(value));
        }
        out_ << "\n";
    }
    out_.flush();
}

void InputRecorder::line(int frame, const std::string& event) {
    out_ << "@" << frame << " " << event << "\n";
    wrote_ = true;
}

void InputRecorder::record(int frame, float seconds, const engine::Input& input) {
    wrote_ = false;
    // RecordedClock holds a step until the next one, so a single line covers a stretch of equal
    // frames, be it 2 or 600.
    if (seconds != seconds_) {
        line(frame, "step " + exact(seconds));
        seconds_ = seconds;
    }
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        const bool held = input.key(key);
        if (held == keys_[k]) continue;
        line(frame, std::string(held ? "press " : "release ") + std::string(engine::key_name(key)));
        keys_[k] = held;
    }
    // With no pad connected, pad_ and stick_ keep their last values; once one is back, only the
    // differences from those are written.
    if (input.pad_count() > 0) {
        for (int b = 0; b < kScriptPadButtons; ++b) {
            const bool held = input.pad_button(b);
            if (held == pad_[b]) continue;
            line(frame, (held ? "pad_press " : "pad_release ") + std::to_string(b));
            pad_[b] = held;
        }
        const engine::Vec2 stick{input.axis(engine::kAxisHorizontal),
                                 input.axis(engine::kAxisVertical)};
        if (stick.x != stick_.x) line(frame, "axis horizontal " + exact(stick.x));
        if (stick.y != stick_.y) line(frame, "axis vertical " + exact(stick.y));
        stick_ = stick;
    }
    // Pointers count while pressed: a resting mouse is no touch.
    std::map<int, engine::Vec2> touching;
    for (const engine::Pointer& p : input.pointers()) {
        if (p.id < 0 || p.id >= kScriptFingers || !(p.down || p.pressed)) continue;
        const std::string where =
            std::to_string(p.id) + " " + exact(p.position.x) + " " + exact(p.position.y);
        // A finger that lands in frame 10, moves in 11, rests in 12 and lifts in 13 gives
        // touch_down, touch_move, nothing and touch_up.
        const auto before = touches_.find(p.id);
        if (p.pressed || before == touches_.end()) {
            line(frame, "touch_down " + where);
        } else if (p.position != before->second) {
            line(frame, "touch_move " + where);
        }
        // A press and release inside one frame is a touch of that frame alone.
        if (p.down) touching[p.id] = p.position;
    }
    // touches_ must still hold the previous frame's fingers in this loop and the next, so it is
    // replaced only after both.
    for (const auto& [id, position] : touches_)
        if (!touching.count(id)) line(frame, "touch_up " + std::to_string(id));
    // A tap that began and ended within this frame is in neither map, so the loop above misses it.
    // The touches_ test keeps a finger already lifted there from getting a second touch_up.
    for (const engine::Pointer& p : input.pointers())
        if (p.pressed && !p.down && p.id >= 0 && p.id < kScriptFingers && !touches_.count(p.id))
            line(frame, "touch_up " + std::to_string(p.id));
    touches_ = std::move(touching);
    // The window's focus or the pad went; a replay pauses where this run did.
    if (input.interrupted()) line(frame, "focus_lost");
    // Flushing after each frame that wrote something keeps the events so far in the file if the
    // run is cut short.
    if (wrote_) out_.flush();
}

}  // namespace app
