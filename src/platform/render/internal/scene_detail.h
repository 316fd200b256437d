#pragma once
// Numbers the scene's geometry files share: how finely round shapes are cut
// into triangles, and how far outside the screen shapes are kept.

#include <algorithm>
#include <cmath>

#include "platform/core/math/vec.h"

namespace engine::scene_detail {

// Points outside this many half-screens are clipped away before they reach
// the rasteriser, whose fixed-point maths does not like huge coordinates.
inline constexpr float kGuardBand = 2.0f;
// Round shapes at their finest; smaller ones on screen take fewer steps,
// as few as keep every facet's edge within kMaxFacetPixels of the true
// curve (each triangle costs the software renderer as much as dozens of
// pixels, and a distant stickman is mostly triangles).
inline constexpr int kSlices = 12;
inline constexpr int kStacks = 8;  // from pole to pole
inline constexpr int kMinSlices = 6;
inline constexpr int kLimbArcSteps = 6;
inline constexpr int kMinLimbArcSteps = 2;
inline constexpr float kMaxFacetPixels = 0.5f;

// How many equal steps an arc of `radians` of a circle `radius_px` wide on
// screen needs so that no chord strays further than kMaxFacetPixels.
inline int arc_steps(float radians, float radius_px, int fewest, int most) {
    if (!(radius_px > kMaxFacetPixels)) return fewest;
    const float step = 2 * std::acos(1 - kMaxFacetPixels / radius_px);
    return std::clamp(static_cast<int>(std::ceil(radians / step)), fewest, most);
}

}  // namespace engine::scene_detail
