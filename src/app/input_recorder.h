#pragma once
// --record-input FILE: writes a play-through as an input script that
// --input-script replays to the same game. It notes how the run began (the
// seed, the window, the saved progress), then, frame by frame, every change
// of the input the game saw — keys, pad buttons and stick, touches and the
// mouse while pressed — and every change of the frame's length, all timed
// by frame ("@N"). Whatever played (a person, a pad, the bot), the game
// cannot tell the replay from the run.

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "app/input_script.h"
#include "platform/core/math/vec.h"
#include "platform/input/input.h"

namespace engine {
class PreferencesStore;
}

namespace app {

class InputRecorder {
  public:
    // Opens `path` for writing; check ok().
    explicit InputRecorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }

    // How the run begins; written before its first frame.
    void begin(std::uint64_t seed, int window_width, int window_height, bool development_build,
               const engine::PreferencesStore& prefs);
    // After frame `frame` (from 1) ran for `seconds` with `input`'s state.
    void record(int frame, float seconds, const engine::Input& input);

  private:
    void line(int frame, const std::string& event);

    std::ofstream out_;
    std::array<bool, static_cast<int>(engine::Key::Count)> keys_{};
    std::array<bool, kScriptPadButtons> pad_{};
    engine::Vec2 stick_;
    std::map<int, engine::Vec2> touches_;  // fingers down, by id
    float seconds_ = 0;
    bool wrote_ = false;  // this frame
};

}  // namespace app
