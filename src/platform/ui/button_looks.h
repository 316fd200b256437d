#pragma once
// How a button shows what a press will do, the same in both UIs (the
// retained Button and the immediate-mode Gui's buttons):
//   normal       as drawn
//   highlighted  lit up, under the mouse or in the keyboard's and pad's focus
//   pressed      darker while held, and for a moment after a click made by a
//                key or pad button, which has no holding of its own
//   disabled     grey and half seen, while it takes no presses

#include "platform/core/math/color.h"

namespace engine::button_look {

inline constexpr Color kNormal = Color::white();
inline constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
inline constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};
// How far a highlighted button is mixed towards white.
inline constexpr float kHighlightLighten = 0.25f;
// Real seconds the pressed look lasts after a key's or pad's click (it runs
// on while the game is paused).
inline constexpr double kClickFlashSeconds = 0.12;

// `c` mixed towards white by `share`, its opacity kept.
constexpr Color lightened(Color c, float share) {
    return {c.r + (1 - c.r) * share, c.g + (1 - c.g) * share, c.b + (1 - c.b) * share, c.a};
}

}  // namespace engine::button_look
