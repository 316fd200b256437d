#pragma once
// What the device offers for input, as the build knows it. A phone build
// is touch only: the game was made for phones, and there the on-screen
// controls are all a player has. A desktop build offers the keyboard and
// game pads beside the touch controls (the mouse acting as a finger).

namespace engine {

inline constexpr bool kTouchOnlyDevice =
#if defined(__ANDROID__)
    true;
#else
    false;
#endif

}  // namespace engine
