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
    Quat normalized() const;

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
// Turns `from` towards `to` by at most `max_degrees`.
Quat rotate_towards(Quat from, Quat to, float max_degrees);

}  // namespace engine
