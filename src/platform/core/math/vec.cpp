/*
 * Moves and turns vectors by limited steps and measures the angle between them. rotate_towards
 * limits direction and length separately, then joins them; when either vector is too short to have
 * a direction it falls back on move_towards. The point moves return the target itself once it is
 * within reach, so rounding leaves no remainder.
 */
#include "platform/core/math/vec.h"

#include "platform/core/math/quat.h"

namespace engine {

Vec3 move_towards(Vec3 current, Vec3 target, float max_delta) {
    Vec3 d = target - current;
    float l = d.length();
    if (l <= max_delta || l == 0.0f) return target;
    return current + d / l * max_delta;
}

Vec2 move_towards(Vec2 current, Vec2 target, float max_delta) {
    Vec2 d = target - current;
    float l = d.length();
    if (l <= max_delta || l == 0.0f) return target;
    return current + d / l * max_delta;
}

float angle_degrees(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.length_squared() * b.length_squared());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float c = std::clamp(dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}

Vec3 rotate_towards(Vec3 current, Vec3 target, float max_radians, float max_length_delta) {
    float cur_len = current.length();
    float tgt_len = target.length();
    if (cur_len < 1e-6f || tgt_len < 1e-6f) return move_towards(current, target, max_length_delta);

    Vec3 from = current / cur_len;
    Vec3 to = target / tgt_len;
    float angle = std::acos(std::clamp(dot(from, to), -1.0f, 1.0f));
    float new_len = move_towards(cur_len, tgt_len, max_length_delta);
    if (angle <= max_radians) return to * new_len;

    Vec3 axis = cross(from, to);
    if (axis.length_squared() < 1e-12f) {
        // Opposite directions: any axis at right angles will do; prefer up,
        // so a unit that turns round stays upright.
        axis = Vec3::up() - from * dot(Vec3::up(), from);
        // Up has no part at right angles to a vector that is itself vertical, so right takes over.
        if (axis.length_squared() < 1e-12f) axis = Vec3::right() - from * dot(Vec3::right(), from);
    }
    // The order in cross(from, to) makes a positive angle turn towards the target.
    Quat turn = Quat::angle_axis_radians(max_radians, axis.normalized());
    return (turn * from).normalized() * new_len;
}

}  // namespace engine
