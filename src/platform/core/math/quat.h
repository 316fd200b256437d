#pragma once
// Unit quaternions for rotations. Euler angles are in degrees and follow the
// content's convention: a rotation (x, y, z) turns about z first, then x,
// then y.

#include "platform/core/math/vec.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    static Quat angle_axis_radians(float radians, Vec3 axis);
    static Quat angle_axis(float degrees, Vec3 axis) {
        return angle_axis_radians(degrees * kDegToRad, axis);
    }
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    // The rotation whose forward (+z) is `forward` and whose up is as close
    // to `up` as possible. A zero forward gives the identity.
    static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());
    // From orthonormal basis columns (x, y, z axes of the rotated frame).
    static Quat from_basis(Vec3 x_axis, Vec3 y_axis, Vec3 z_axis);

    Vec3 euler_angles() const;  // degrees, each in [0, 360)
    Quat conjugate() const { return {-x, -y, -z, w}; }
    Quat inverse() const { return conjugate(); }
    // Inline: the animation step normalises every bone of every unit.
    Quat normalized() const {
        const float l2 = x * x + y * y + z * z + w * w;
        if (l2 < 1e-24f) return identity();
        const float inv = 1.0f / std::sqrt(l2);
        return {x * inv, y * inv, z * inv, w * inv};
    }

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
    constexpr bool operator==(const Quat&) const = default;

    Vec3 forward() const { return *this * Vec3::forward(); }
    Vec3 right() const { return *this * Vec3::right(); }
    Vec3 up() const { return *this * Vec3::up(); }
};

inline float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Angle between two rotations in degrees.
float angle_degrees(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]
Quat slerp_unclamped(Quat a, Quat b, float t);

// Above this dot product two rotations are less than about 36 degrees
// apart, and the normalised straight blend between them strays from the
// slerp by under a tenth of a degree: key frames and cross-fades blend
// that way, a square root instead of an arc cosine and three sines.
inline constexpr float kCloseRotationsDot = 0.95f;

// Blends two rotations for animation (t in [0, 1], the shorter way round):
// a normalised lerp when they are close, a slerp when they are far apart.
inline Quat blend_rotations(Quat a, Quat b, float t) {
    t = clamp01(t);
    float d = dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d < kCloseRotationsDot) return slerp(a, b, t);
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .normalized();
}

// Turns `from` towards `to` by at most `max_degrees`.
Quat rotate_towards(Quat from, Quat to, float max_degrees);

}  // namespace engine
