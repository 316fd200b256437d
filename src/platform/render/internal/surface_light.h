#pragma once
// How bright a lit surface is drawn: the ambient part of the light plus the
// rest times the Lambert term (how squarely the light falls on it, 0..1),
// times its colour and the light's, then pushed towards a flash colour (a
// hit flash). One home for the formula: the triangles' corner colours and
// the fills that light every pixel use it alike.

#include "platform/core/math/color.h"

namespace engine {

struct SurfaceLight {
    Color lit = Color::white();  // the surface's colour times the light's (may pass 1)
    float ambient = 0.45f;
    Color flash = Color::white();  // with the surface's alpha
    float flash_amount = 0;        // 0: none, 1: all flash colour

    Color at(float lambert) const {
        const float k = ambient + (1 - ambient) * lambert;
        const Color c{clamp01(lit.r * k), clamp01(lit.g * k), clamp01(lit.b * k), lit.a};
        if (flash_amount <= 0) return c;
        return lerp(c, flash, flash_amount);
    }
};

}  // namespace engine
