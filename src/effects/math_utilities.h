#pragma once
// Easing helpers for pushes and blinks. Each blends from `start` to `end` by
// a factor made from `value` (normally 0..1); the factor, not the input, is
// limited to [0, 1].

namespace kravok {

class MathUtilities {
  public:
    // Ease-out: start + (end - start) * clamp(sin(value * pi / 2)).
    static float Sinerp(float start, float end, float value);
    // Ease-in: start + (end - start) * clamp(1 - cos(value * pi / 2)).
    static float Coserp(float start, float end, float value);
    // Smooth step: start + (end - start) * clamp(value^2 * (3 - 2 * value)).
    static float CoSinLerp(float start, float end, float value);
};

}  // namespace kravok
