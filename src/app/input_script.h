#pragma once
// Timed input for a run without a player (--input-script FILE): a small
// text file, one event a line, that presses keys, pad buttons and the
// stick and touches the screen at given seconds of the run.
//
//     # walk to the dummy and punch it twice
//     0.5  press right
//     1.3  release right
//     1.5  tap z
//     1.9  tap z
//     2.5  axis horizontal -1      # the pad's stick (vertical too)
//     3.0  pad_press 0             # pad buttons as the first pad numbers them
//     3.2  pad_release 0
//     4.0  touch_down 0 200 560    # finger id, window pixels
//     4.2  touch_move 0 240 560
//     4.4  touch_up 0
//
// Keys go by the names the settings use ("left", "z", "space", "f11").
// Blank lines and text after '#' are ignored. Events at the same second
// keep their order; lines need not be sorted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/vec.h"
#include "platform/input/input.h"

namespace app {

struct ScriptedEvent {
    enum class Kind {
        Press,
        Release,
        Tap,
        PadPress,
        PadRelease,
        Axis,
        TouchDown,
        TouchMove,
        TouchUp
    };
    double at = 0;  // seconds of the run
    Kind kind = Kind::Tap;
    engine::Key key = engine::Key::Unknown;
    int number = 0;  // pad button or finger id
    std::string axis;
    float value = 0;
    engine::Vec2 position;
};

// The events in time order, or nullopt with one line naming the line
// number and what was wrong.
std::optional<std::vector<ScriptedEvent>> parse_input_script(std::string_view text,
                                                             std::string* error);

// Reads and parses the file; nullopt with one line when it cannot be read
// or is malformed (`unreadable` tells which).
std::optional<std::vector<ScriptedEvent>> load_input_script(const std::string& path,
                                                            std::string* error, bool* unreadable);

// Hands the events to the input's script as their time comes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    // Feeds every event due by `now` (seconds of the run); they land in the
    // input state of the next frame.
    void feed(double now, engine::ScriptedInput& script);
    bool finished() const { return next_ >= events_.size(); }

  private:
    std::vector<ScriptedEvent> events_;
    std::size_t next_ = 0;
    bool pad_connected_ = false;
};

}  // namespace app
