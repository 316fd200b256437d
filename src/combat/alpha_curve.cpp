/*
 * Interpolates linearly between the two keys around t.
 */
#include "combat/alpha_curve.h"

namespace kravok {

float AlphaCurve::Evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const engine::Vec2 a = keys[i - 1];
        const engine::Vec2 b = keys[i];
        if (t <= b.x) {
            const float span = b.x - a.x;
            // Keys (0, 1) and (0.5, 0) at t = 0.25 give 1 - 0.25 / 0.5 = 0.5.
            return span > 0 ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    }
    return keys.back().y;
}

}  // namespace kravok
