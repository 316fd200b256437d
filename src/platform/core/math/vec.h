#pragma once
// Small value types for 2D and 3D vectors. World space is left-handed with
// +y up, +z forward and +x right, as the game content was authored.

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
// Below this squared length a vector counts as zero for normalising.
inline constexpr float kTinySquared = 1e-10f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float length_squared() const { return x * x + y * y; }
    // Unit vector in the same direction; zero stays zero.
    Vec2 normalized() const {
        float l2 = length_squared();
        if (l2 <= kTinySquared) return {};
        return *this / std::sqrt(l2);
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float length_squared() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l2 = length_squared();
        if (l2 <= kTinySquared) return {};
        return *this / std::sqrt(l2);
    }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component-wise product.
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr float lerp_unclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
// Hermite ease between 0 and 1, for t already within 0..1.
constexpr float smoothstep(float t) {
    return t * t * (3.0f - 2.0f * t);
}
inline bool is_finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// -1, 0 or +1 would be the mathematician's sign; the game's sign treats 0 as +1.
constexpr float sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

inline float move_towards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + sign(target - current) * max_delta;
}

// Moves `current` towards `target` by at most `max_delta` units.
Vec3 move_towards(Vec3 current, Vec3 target, float max_delta);
Vec2 move_towards(Vec2 current, Vec2 target, float max_delta);

// Turns the direction of `current` towards `target` by at most
// `max_radians`, and its length towards the target's by at most
// `max_length_delta`. A zero vector on either side just moves towards.
Vec3 rotate_towards(Vec3 current, Vec3 target, float max_radians, float max_length_delta);

// Unsigned angle between two directions, in degrees.
float angle_degrees(Vec3 a, Vec3 b);

}  // namespace engine
