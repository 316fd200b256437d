#pragma once
// Menus without a mouse: what the keyboard and the game pad ask of a
// screen's buttons in one frame, and which button lies in a direction.
//
//   arrows, d-pad, left stick   move the focus (held: repeats)
//   Return, pad A               press the focused button
//   Escape, pad B               press the screen's back button
//
// The immediate-mode GUI (Gui) reads its commands through a
// NavigationReader; the retained UI's panels read theirs in
// button_navigation.cpp. Both pick the next button with
// nearest_in_direction, so a menu steers the same whichever draws it.

#include <span>

#include "platform/render/rect.h"

namespace engine {

class Input;

struct NavigationCommand {
    // The direction asked for, in screen terms: x right, y down (-1 is up).
    int dx = 0;
    int dy = 0;
    bool submit = false;
    bool back = false;

    bool moves() const { return dx != 0 || dy != 0; }
    bool any() const { return moves() || submit || back; }
};

class NavigationReader {
  public:
    // A held direction repeats after this long, then at this rate.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.12;
    // How far the stick must lean to count as a direction.
    static constexpr float kStickThreshold = 0.5f;

    // This frame's command; `now` is a clock that runs while the game is
    // frozen (unscaled time), so a paused screen still steers.
    NavigationCommand read(const Input& input, double now);

  private:
    int held_dx_ = 0;
    int held_dy_ = 0;
    double next_repeat_ = 0;
};

// The index of the rectangle that lies nearest to rects[from] in the
// direction (dx, dy), preferring ones in line with it over nearer ones off
// to the side; -1 when none lies within 60 degrees of that way (or `from`
// is no index of `rects`). Screen rectangles, y down.
int nearest_in_direction(std::span<const Rect> rects, int from, int dx, int dy);

// The index of the rectangle a reader meets first: the top row, then the
// leftmost in it; -1 for none.
int first_in_reading_order(std::span<const Rect> rects);

}  // namespace engine
