#pragma once
// 4x4 matrices for column vectors, stored column by column: m[col * 4 + row].

#include "platform/core/math/quat.h"

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Perspective projection for a view space that looks along +z (left
    // handed); depth maps near..far to 0..1 and w carries the view depth.
    static Mat4 perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 transform_point(Vec3 p) const;      // w = 1, no divide
    Vec3 transform_direction(Vec3 d) const;  // w = 0
    // Inverse of a matrix made of rotation, translation and positive scale.
    Mat4 affine_inverse() const;
};

}  // namespace engine
