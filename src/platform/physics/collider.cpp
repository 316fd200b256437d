/*
 * Holds what the concrete collider shapes share: settings that reach the physics world, and a
 * world-space bounding box. A setter stores a changed value and calls shape_changed, which has
 * Physics rebuild the whole game object if the collider is enabled. The Physics pointer is looked
 * up in on_enable, so values set earlier are just stored, and the rebuild made there picks them
 * up.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/internal/bullet_bridge.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Float noise of a scale read back from a turned object is a few units in
// the last place (6e-8); a shape any game changes on purpose moves far more.
constexpr float kShapeNoise = 1e-5f;

bool same_length(float a, float b) {
    // The tolerance is absolute up to length 1 and relative beyond: 0 and 0.000005 match, and at
    // 100 a difference just under 0.001 still does.
    return std::fabs(a - b) <= kShapeNoise * std::max({std::fabs(a), std::fabs(b), 1.0f});
}

bool same_vector(Vec3 a, Vec3 b) {
    return same_length(a.x, b.x) && same_length(a.y, b.y) && same_length(a.z, b.z);
}

}  // namespace

bool same_shape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && same_vector(a.center, b.center) &&
           same_vector(a.half_extents, b.half_extents) && same_length(a.radius, b.radius) &&
           same_length(a.height, b.height);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::set_is_trigger(bool trigger) {
    if (trigger == is_trigger_) return;
    is_trigger_ = trigger;
    shape_changed();
}

void Collider::set_center(Vec3 center) {
    if (center == center_) return;
    center_ = center;
    shape_changed();
}

void Collider::set_friction(float friction) {
    // Cleaned before the comparison, so setting -1 twice does not rebuild twice; infinity, which
    // max alone would let through, becomes 0.
    friction = std::isfinite(friction) ? std::max(0.0f, friction) : 0.0f;
    if (friction == friction_) return;
    friction_ = friction;
    shape_changed();
}

Rigidbody* Collider::attached_rigidbody() const {
    Rigidbody* rb = get_component<Rigidbody>();
    return rb && rb->is_active_and_enabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
    Transform& t = transform();
    ColliderShape s = shape(t.lossy_scale());
    Quat r = t.rotation();
    Bounds b{t.position() + r * s.center, {}};
    auto abs3 = [](Vec3 v) { return Vec3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; };
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            // A world extent sums what the three turned half-axes reach along it: half extents of
            // 2 in x and 1 in z, turned 45 degrees about y, give 0.707 * 2 + 0.707 * 1 = 2.12 in
            // x.
            b.extents = abs3(r * Vec3::right()) * s.half_extents.x +
                        abs3(r * Vec3::up()) * s.half_extents.y +
                        abs3(r * Vec3::forward()) * s.half_extents.z;
            break;
        case ColliderShape::Kind::Sphere:
            b.extents = Vec3::one() * s.radius;
            break;
        case ColliderShape::Kind::Capsule: {
            // Half the segment between the cap centres: height 2 and radius 0.5 leave 0.5, so an
            // upright capsule reaches 1 in y and 0.5 in x and z.
            float half_straight = std::max(0.0f, s.height * 0.5f - s.radius);
            b.extents = abs3(r * Vec3::up()) * half_straight + Vec3::one() * s.radius;
            break;
        }
    }
    return b;
}

void Collider::on_enable() {
    physics_ = world().service<Physics>();
    if (physics_) physics_->rebuild(game_object());
}

void Collider::on_disable() {
    // physics_ stays set after this, which is why shape_changed also checks that the collider is
    // enabled.
    if (physics_) physics_->rebuild(game_object());
}

void Collider::shape_changed() {
    if (physics_ && is_active_and_enabled()) physics_->rebuild(game_object());
}

}  // namespace engine
