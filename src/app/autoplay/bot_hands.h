#pragma once
// The bot's hands: what it wants held this frame becomes press and release
// events on the scripted input, the same queue a player's script feeds, so
// the game cannot tell the bot from a person at the keyboard. Pointer taps
// go down in one frame and up two frames later, as a quick finger does.

#include <set>

#include "platform/core/math/vec.h"
#include "platform/input/input.h"

namespace app {

class BotHands {
  public:
    // Keys to hold from this frame on; every other key the hands held is let go.
    void hold(std::set<engine::Key> keys) { wanted_ = std::move(keys); }
    // A key pressed for one frame (attacks, menu keys).
    void tap(engine::Key key) { taps_.insert(key); }
    // A touch on a screen point (window pixels); ignored while one is under way.
    void tap_at(engine::Vec2 point);
    bool touching() const { return touch_frames_ > 0; }

    // Sends this frame's events; called once a frame before the world steps.
    void send(engine::ScriptedInput& script);

  private:
    std::set<engine::Key> wanted_;
    std::set<engine::Key> held_;
    std::set<engine::Key> taps_;
    engine::Vec2 touch_point_;
    int touch_frames_ = 0;  // frames until the finger lifts; 0: no touch
    bool touch_started_ = false;
};

}  // namespace app
