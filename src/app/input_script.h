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
//     5.0  focus_lost              # the window loses focus (or the pad goes)
//
// Keys go by the names the settings use ("left", "z", "space", "f11").
// Blank lines and text after '#' are ignored. Events at the same second
// keep their order; lines need not be sorted.
//
// A recording (--record-input) times its events by frame instead, "@N"
// for the N-th frame of the run, and says how the run began, so that a
// replay meets the very same game:
//
//     seed 7                       # the game's random numbers
//     window 1280x720              # the window the touches were made in
//     build player                 # or development: the testing shortcuts it had
//     pref int total_coins 250     # the saved progress the run started from
//     pref string country Pakistan # (keys and text with %XX for odd bytes)
//     @1 step 0.016667             # from frame 1 on, frames last this long
//     @42 press z

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math/vec.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_value.h"

namespace app {

// Pad buttons and fingers a script can name: 0 .. n-1.
inline constexpr int kScriptPadButtons = 32;
// A script is read whole; past this it is refused unread (a day's recording
// is a fraction of it).
inline constexpr std::size_t kMaxInputScriptBytes = 16u * 1024u * 1024u;
inline constexpr int kScriptFingers = 10;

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
        TouchUp,
        FocusLost
    };
    double at = 0;   // seconds of the run
    int frame = -1;  // or, from 1, the frame of the run ("@N")
    Kind kind = Kind::Tap;
    engine::Key key = engine::Key::Unknown;
    int number = 0;  // pad button or finger id
    std::string axis;
    float value = 0;
    engine::Vec2 position;
};

// From frame `frame` on, each frame lasts `seconds`.
struct FrameStep {
    int frame = 1;
    float seconds = 0;
};

// How a recorded run began; empty in a hand-written script.
struct RunStart {
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<int, int>> window;
    // Whether the run had a development build's testing shortcuts (its
    // first-run coins differ): a replay in another build plays as it did.
    std::optional<bool> development_build;
    std::vector<FrameStep> steps;  // in frame order
    std::vector<std::pair<std::string, engine::PrefValue>> prefs;
};

struct InputScript {
    std::vector<ScriptedEvent>
        events;  // seconds-timed in time order, then frame-timed in frame order
    RunStart start;
};

// The script, or nullopt with one line naming the line number and what
// was wrong.
std::optional<InputScript> parse_input_script(std::string_view text, std::string* error);

// Reads and parses the file; nullopt with one line when it cannot be read
// or is malformed (`unreadable` tells which).
std::optional<InputScript> load_input_script(const std::string& path, std::string* error,
                                             bool* unreadable);

// Text and keys of a recording: bytes outside letters, digits and "._-"
// become %XX, so no space, '#' or line break can break a line.
std::string escape_script_word(std::string_view text);
std::optional<std::string> unescape_script_word(std::string_view word);

// Hands the events to the input's script as their time comes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events);

    // Feeds every event due by `now` (seconds of the run) or by `frame`
    // (the frame about to run, from 1); they land in that frame's input.
    void feed(double now, int frame, engine::ScriptedInput& script);
    bool finished() const { return next_seconds_ >= seconds_end_ && next_frame_ >= events_.size(); }

  private:
    void send(const ScriptedEvent& e, engine::ScriptedInput& script);
    std::vector<ScriptedEvent> events_;
    std::size_t seconds_end_ = 0;  // events_[0, seconds_end_) are timed in seconds
    std::size_t next_seconds_ = 0;
    std::size_t next_frame_ = 0;
    bool pad_connected_ = false;
};

}  // namespace app
