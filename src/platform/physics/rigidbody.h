#pragma once
// Rigidbody: makes its object move under physics. Its shape is made of the
// colliders on the same object; without one it still falls and moves, but
// touches nothing.
//
// Units move by writing velocity: a value written before a physics step is
// exactly what the body moves with in that step (position += v × step when
// nothing touches it and gravity is off; gravity adds g × step first).
// A kinematic body ignores velocity, forces and gravity and goes where its
// transform is put; dynamic bodies bump into it.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math/vec.h"

namespace engine {

class Physics;

namespace detail {
struct BodyProxy;
}

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void set_mass(float mass);
    Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    Vec3 angular_velocity() const;
    bool is_kinematic() const { return is_kinematic_; }
    void set_is_kinematic(bool kinematic);
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool gravity);
    // Upright units: the body never turns, whatever pushes it.
    bool freeze_rotation() const { return freeze_rotation_; }
    void set_freeze_rotation(bool freeze);

    void add_force(Vec3 force, ForceMode mode = ForceMode::Force);

    void on_enable() override;
    void on_disable() override;

  private:
    friend class Physics;

    float mass_ = 1.0f;
    bool is_kinematic_ = false;
    bool use_gravity_ = true;
    bool freeze_rotation_ = false;
    // Held while the body is outside a physics world.
    Vec3 velocity_;
    std::unique_ptr<detail::BodyProxy> proxy_;
    Physics* physics_ = nullptr;
};

}  // namespace engine
