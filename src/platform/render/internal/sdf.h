#pragma once
// Signed distances (negative inside) of simple 2D shapes, in pixels. The
// procedural pictures and icons are drawn by turning a distance into pixel
// coverage, which smooths every edge for free.

#include <initializer_list>
#include <span>

#include "platform/core/math/vec.h"

namespace engine::sdf {

float circle(Vec2 p, Vec2 center, float radius);
// A rectangle centred on `center` with half size `half`, corners rounded by `radius`.
float box(Vec2 p, Vec2 center, Vec2 half, float radius = 0);
// A segment from a to b, `radius` thick on each side.
float capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
// Any simple polygon, convex or not.
float polygon(Vec2 p, std::span<const Vec2> points);
// (A list written in place costs no allocation, painted pixel by pixel.)
inline float polygon(Vec2 p, std::initializer_list<Vec2> points) {
    return polygon(p, std::span<const Vec2>(points.begin(), points.size()));
}

inline float join(float a, float b) {
    return a < b ? a : b;
}
inline float cut(float a, float b) {
    return a > -b ? a : -b;
}  // a without b
inline float ring(float d, float half_width) {
    return (d < 0 ? -d : d) - half_width;
}

// Coverage 0..1 of a pixel whose centre is `d` pixels from the edge.
inline float coverage(float d) {
    return clamp01(0.5f - d);
}

}  // namespace engine::sdf
