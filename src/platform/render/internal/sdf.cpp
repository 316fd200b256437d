/*
 * Computes each distance directly from its arguments, with no shared state: the rounded shapes
 * measure to a point, box or segment and subtract a radius, while the polygon searches its edges.
 */
#include "platform/render/internal/sdf.h"

#include <algorithm>
#include <cmath>

namespace engine::sdf {

float circle(Vec2 p, Vec2 center, float radius) {
    return (p - center).length() - radius;
}

float box(Vec2 p, Vec2 center, Vec2 half, float radius) {
    // The box is shrunk by the radius, which is subtracted again at the end: half 10, radius 2, 13
    // to the side gives 5 - 2 = 3.
    Vec2 d{std::fabs(p.x - center.x) - half.x + radius,
           std::fabs(p.y - center.y) - half.y + radius};
    Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 pa = p - a, ba = b - a;
    float l2 = dot(ba, ba);
    // A zero-length segment acts as a circle round a.
    float h = l2 > 0 ? clamp01(dot(pa, ba) / l2) : 0.0f;
    return (pa - ba * h).length() - radius;
}

float polygon(Vec2 p, std::span<const Vec2> v) {
    // Distance to the nearest edge, signed by the crossing-number test.
    if (v.size() < 3) return 1e9f;
    // Squared until the final root.
    float d = dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float l2 = dot(e, e);
        Vec2 b = w - e * (l2 > 0 ? clamp01(dot(w, e) / l2) : 0.0f);
        d = std::min(d, dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace engine::sdf
