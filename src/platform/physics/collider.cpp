#include "platform/physics/collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/internal/bullet_bridge.h"
#include "platform/physics/rigidbody.h"

namespace engine {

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
            b.extents = abs3(r * Vec3::right()) * s.half_extents.x +
                        abs3(r * Vec3::up()) * s.half_extents.y +
                        abs3(r * Vec3::forward()) * s.half_extents.z;
            break;
        case ColliderShape::Kind::Sphere:
            b.extents = Vec3::one() * s.radius;
            break;
        case ColliderShape::Kind::Capsule: {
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
    if (physics_) physics_->rebuild(game_object());
}

void Collider::shape_changed() {
    if (physics_ && is_active_and_enabled()) physics_->rebuild(game_object());
}

}  // namespace engine
