/*
 * Builds affine and perspective matrices, multiplies them and applies them to vectors. With column
 * vectors, a * b applies b first, and an affine matrix keeps its translation in m[12] to m[14]. A
 * default Mat4 is the identity, which translation and affine_inverse rely on for the entries they
 * leave unwritten.
 */
#include "platform/core/math/mat4.h"

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Vec3 cx = q * Vec3{s.x, 0, 0};
    Vec3 cy = q * Vec3{0, s.y, 0};
    Vec3 cz = q * Vec3{0, 0, s.z};
    Mat4 r;
    r.m[0] = cx.x;
    r.m[1] = cx.y;
    r.m[2] = cx.z;
    r.m[3] = 0;
    r.m[4] = cy.x;
    r.m[5] = cy.y;
    r.m[6] = cy.z;
    r.m[7] = 0;
    r.m[8] = cz.x;
    r.m[9] = cz.y;
    r.m[10] = cz.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

Mat4 Mat4::perspective(float fov_y_degrees, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fov_y_degrees * kDegToRad * 0.5f);
    Mat4 r;
    // Clears the identity's diagonal; a 1 left in m[15] would be added to w, which must equal the
    // view depth.
    for (float& v : r.m) v = 0;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    // With n = 1 and f = 5 this row gives 1.25z - 1.25; after division by w = z, z = 1 maps to 0
    // and z = 5 to 1.
    r.at(2, 2) = f / (f - n);
    r.at(2, 3) = -n * f / (f - n);
    r.at(3, 2) = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vec3 Mat4::transform_point(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transform_direction(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Mat4 Mat4::affine_inverse() const {
    // Columns are scaled rotation axes: invert each scale, transpose, then
    // move the translation.
    Vec3 c[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
    Mat4 r;
    for (int i = 0; i < 3; ++i) {
        float l2 = c[i].length_squared();
        // Dividing by the squared length leaves the reciprocal scale: column (2, 0, 0) becomes row
        // (0.5, 0, 0). A zero column yields a zero row instead of a division by zero.
        Vec3 inv = l2 > 0 ? c[i] / l2 : Vec3{};
        r.at(i, 0) = inv.x;
        r.at(i, 1) = inv.y;
        r.at(i, 2) = inv.z;
    }
    Vec3 t{m[12], m[13], m[14]};
    // The offset passes through the inverted rotation and scale before it is negated: scale 2 with
    // x offset 6 gives -3.
    Vec3 it = r.transform_direction(t);
    r.at(0, 3) = -it.x;
    r.at(1, 3) = -it.y;
    r.at(2, 3) = -it.z;
    return r;
}

}  // namespace engine
