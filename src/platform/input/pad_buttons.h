#pragma once
// The first game pad's buttons by the numbers Input reports them with (the
// layout of an Xbox-style pad: A at the bottom, B on the right).

namespace engine::pad {

inline constexpr int A = 0;
inline constexpr int B = 1;
inline constexpr int X = 2;
inline constexpr int Y = 3;
inline constexpr int Back = 4;
inline constexpr int Guide = 5;
inline constexpr int Start = 6;
inline constexpr int LeftStick = 7;
inline constexpr int RightStick = 8;
inline constexpr int LeftShoulder = 9;
inline constexpr int RightShoulder = 10;
inline constexpr int DpadUp = 11;
inline constexpr int DpadDown = 12;
inline constexpr int DpadLeft = 13;
inline constexpr int DpadRight = 14;
inline constexpr int kButtonCount = 15;

}  // namespace engine::pad
