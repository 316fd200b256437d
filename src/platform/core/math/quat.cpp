#include "platform/core/math/quat.h"

namespace engine {

Quat Quat::angle_axis_radians(float radians, Vec3 axis) {
    Vec3 a = axis.normalized();
    float h = radians * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 degrees) {
    // Turns about z, then x, then y: q = qy * qx * qz.
    return angle_axis(degrees.y, Vec3::up()) * angle_axis(degrees.x, Vec3::right()) *
           angle_axis(degrees.z, Vec3::forward());
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Quat Quat::from_basis(Vec3 c0, Vec3 c1, Vec3 c2) {
    // Rotation matrix with the given columns; m[row][col].
    float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    Vec3 z = forward.normalized();
    if (z.length_squared() == 0.0f) return identity();
    Vec3 x = cross(up, z);
    if (x.length_squared() < 1e-12f) {
        // Looking straight along `up`: pick any right-angled x.
        x = cross(Vec3::forward(), z);
        if (x.length_squared() < 1e-12f) x = cross(Vec3::right(), z);
    }
    x = x.normalized();
    Vec3 y = cross(z, x);
    return from_basis(x, y, z);
}

static float wrap_degrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 Quat::euler_angles() const {
    // Decompose R = Ry * Rx * Rz. With m[row][col]:
    // m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z, m11 = cos x cos z.
    Vec3 c0 = *this * Vec3::right();
    Vec3 c1 = *this * Vec3::up();
    Vec3 c2 = *this * Vec3::forward();
    float m12 = c2.y, m02 = c2.x, m22 = c2.z, m10 = c0.y, m11 = c1.y;
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold z into y.
        ay = std::atan2(-c0.z, c0.x);
        az = 0.0f;
    }
    return {wrap_degrees(ax * kRadToDeg), wrap_degrees(ay * kRadToDeg),
            wrap_degrees(az * kRadToDeg)};
}

float angle_degrees(Quat a, Quat b) {
    float d = std::fabs(dot(a, b));
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quat slerp_unclamped(Quat a, Quat b, float t) {
    float d = dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return q.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quat slerp(Quat a, Quat b, float t) {
    return slerp_unclamped(a, b, clamp01(t));
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
    float angle = angle_degrees(from, to);
    if (angle <= max_degrees) return to;
    return slerp_unclamped(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace engine
