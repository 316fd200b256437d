/*
 * Keeps the body's settings in plain fields and passes changes on to the Bullet body behind proxy_
 * when there is one. The mass, gravity and rotation setters store the new value first, because
 * Physics is handed the whole component rather than the value. Enabling, disabling and switching
 * kinematic go through a rebuild of the game object instead.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/internal/bullet_bridge.h"

namespace engine {
namespace {

// Bullet reads a mass of 0 as "static"; a body always weighs something.
constexpr float kLightest = 1e-4f;

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::set_mass(float mass) {
    // NaN, infinity, zero and negatives all become kLightest, so mass_ stays positive and
    // add_force can divide by it.
    mass = std::isfinite(mass) && mass > kLightest ? mass : kLightest;
    if (mass == mass_) return;
    mass_ = mass;
    if (proxy_ && proxy_->in_world) physics_->apply_mass(*this);
}

Vec3 Rigidbody::velocity() const {
    return proxy_ ? from_bt(proxy_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(Vec3 velocity) {
    // One broken value would throw the body out of Bullet's broad phase.
    if (!is_finite(velocity)) {
        log_error("Rigidbody on '" + name() + "' ignored a velocity that is not finite");
        return;
    }
    velocity_ = velocity;
    if (proxy_) proxy_->body->setLinearVelocity(to_bt(velocity));
}

Vec3 Rigidbody::angular_velocity() const {
    return proxy_ ? from_bt(proxy_->body->getAngularVelocity()) : Vec3{};
}

void Rigidbody::set_is_kinematic(bool kinematic) {
    if (kinematic == is_kinematic_) return;
    is_kinematic_ = kinematic;
    // Kinematic and dynamic bodies meet different things: a rebuild.
    if (physics_ && is_active_and_enabled()) physics_->rebuild(game_object());
}

void Rigidbody::set_use_gravity(bool gravity) {
    if (gravity == use_gravity_) return;
    use_gravity_ = gravity;
    if (proxy_ && proxy_->in_world) physics_->apply_gravity_setting(*this);
}

void Rigidbody::set_freeze_rotation(bool freeze) {
    if (freeze == freeze_rotation_) return;
    freeze_rotation_ = freeze;
    if (proxy_ && proxy_->in_world) physics_->apply_mass(*this);
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
    // Returns before the finite check, so a kinematic body drops even a broken force without
    // logging.
    if (is_kinematic_) return;
    if (!is_finite(force)) {
        log_error("Rigidbody on '" + name() + "' ignored a force that is not finite");
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            // Without a world there is no next step to spread it over.
            if (proxy_ && proxy_->in_world) proxy_->body->applyCentralForce(to_bt(force));
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5. Starting from velocity() keeps what Bullet
            // changed since the last write, and set_velocity rejects a sum that overflowed.
            set_velocity(velocity() + force / mass_);
            break;
        case ForceMode::VelocityChange:
            set_velocity(velocity() + force);
            break;
    }
}

void Rigidbody::on_enable() {
    // Until this first runs physics_ is null, and set_is_kinematic only stores its flag.
    physics_ = world().service<Physics>();
    if (physics_) physics_->rebuild(game_object());
}

void Rigidbody::on_disable() {
    if (physics_) physics_->rebuild(game_object());
}

}  // namespace engine
