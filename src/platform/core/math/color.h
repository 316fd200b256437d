/*
 * Holds a colour as four floats and combines colours by value, so each operation returns a new
 * one. Channels are stored unclamped; callers keep them in range.
 */
#pragma once
// Linear RGBA colour, each channel 0..1.

#include <cstdint>

#include "platform/core/math/vec.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0xRRGGBB, as designers write colours.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the low 24 are masked off, so alpha comes only from the argument: 0xFF8000
        // gives r 1, g 128/255 (about 0.502), b 0.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is left alone, so scaling changes brightness but not opacity; the colour product below
    // multiplies alpha too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color a, Color b, float t) {
    // Stops extrapolation: t = 1.5 gives b.
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine
