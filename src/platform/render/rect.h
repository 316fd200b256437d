#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. Which corner the
// point is depends on the space: UI rectangles are y-up (x, y is the lower
// left), screen and immediate-mode rectangles are y-down (the upper left).

#include "platform/core/math/vec.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static constexpr Rect from_min_max(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so neighbouring rectangles both own their shared edge.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
