/*
 * Turns the stored sizes of the box, sphere and capsule, together with the object's scale, into
 * the ColliderShape that Collider::bounds measures. Setters clean a size, compare it with the
 * stored one and call shape_changed if it differs. Stored sizes stay unscaled, as shape applies
 * the scale anew on each call.
 */
#include "platform/physics/colliders.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sizes are lengths: negative or broken values count as nothing.
float length(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
Vec3 magnitudes(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void BoxCollider::set_size(Vec3 size) {
    size = {length(size.x), length(size.y), length(size.z)};
    if (size == size_) return;
    size_ = size;
    shape_changed();
}

ColliderShape BoxCollider::shape(Vec3 lossy_scale) const {
    Vec3 s = magnitudes(lossy_scale);
    ColliderShape out;
    out.kind = ColliderShape::Kind::Box;
    // The centre takes the signed scale, the size its magnitude: with x scale -3, a centre at 1
    // moves to -3 while a size of 2 gives a half extent of 3.
    out.center = scale(center(), lossy_scale);
    out.half_extents = scale(size_, s) * 0.5f;
    return out;
}

void SphereCollider::set_radius(float radius) {
    radius = length(radius);
    if (radius == radius_) return;
    radius_ = radius;
    shape_changed();
}

ColliderShape SphereCollider::shape(Vec3 lossy_scale) const {
    Vec3 s = magnitudes(lossy_scale);
    ColliderShape out;
    out.kind = ColliderShape::Kind::Sphere;
    out.center = scale(center(), lossy_scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 2, 3) becomes
    // 1.5.
    out.radius = radius_ * std::max({s.x, s.y, s.z});
    return out;
}

void CapsuleCollider::set_radius(float radius) {
    radius = length(radius);
    if (radius == radius_) return;
    radius_ = radius;
    shape_changed();
}

void CapsuleCollider::set_height(float height) {
    height = length(height);
    if (height == height_) return;
    height_ = height;
    shape_changed();
}

ColliderShape CapsuleCollider::shape(Vec3 lossy_scale) const {
    Vec3 s = magnitudes(lossy_scale);
    ColliderShape out;
    out.kind = ColliderShape::Kind::Capsule;
    out.center = scale(center(), lossy_scale);
    out.radius = radius_ * std::max(s.x, s.z);
    // Widening can outgrow the length: radius 0.5 and height 2 under scale (3, 1, 1) give radius
    // 1.5 and height 3, a sphere.
    out.height = std::max(height_ * s.y, 2 * out.radius);
    return out;
}

}  // namespace engine
