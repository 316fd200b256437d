#pragma once
// Collider: the shape of an object for contacts and queries. A collider
// belongs to the Rigidbody on its own object when there is one, and is a
// static piece of the world otherwise. A trigger collider does not push or
// get pushed; it reports on_trigger_enter / on_trigger_exit instead.
//
// Shapes are given in the object's own frame (centre offset, sizes) and
// follow its transform, scale included. Changing any setting while the
// collider is in the physics world rebuilds it at once.

#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math/bounds.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"

namespace engine {

class Physics;
class Rigidbody;

namespace detail {
struct ColliderProxy;
}

// A collider's shape in its object's frame, with the object's scale
// applied. Capsules stand along the object's y axis; `height` is the whole
// length, caps included.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 half_extents;  // Box
    float radius = 0;   // Sphere, Capsule
    float height = 0;   // Capsule
    bool operator==(const ColliderShape&) const = default;
};

// Two shapes that differ by float noise alone are one shape: a turned
// object reads its scale back as 0.99999994, and a new Bullet shape for
// that would rebuild its body at every turn.
bool same_shape(const ColliderShape& a, const ColliderShape& b);

class Collider;

// One contact between two solid colliders, as seen from one of them. A copy
// kept after the callback reads null colliders once they are destroyed.
struct Collision {
    Ref<Collider> collider;       // the other collider
    Ref<Collider> this_collider;  // the receiver's own collider
    Vec3 point;                   // on the surfaces, in world space
    Vec3 normal;                  // from the other collider towards this one
    float impulse = 0;            // push the solver applied in the step
};

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool is_trigger() const { return is_trigger_; }
    void set_is_trigger(bool trigger);
    Vec3 center() const { return center_; }
    void set_center(Vec3 center);
    // Friction of the surface (Bullet multiplies the two sides' values).
    float friction() const { return friction_; }
    void set_friction(float friction);

    // The Rigidbody on the same object, if it is enabled.
    Rigidbody* attached_rigidbody() const;
    // The shape in the object's frame with scale `lossy_scale` applied.
    virtual ColliderShape shape(Vec3 lossy_scale) const = 0;
    // Axis-aligned box around the collider in world space.
    Bounds bounds() const;

    void on_enable() override;
    void on_disable() override;

  protected:
    // Settings of the concrete shapes call this after a change.
    void shape_changed();

  private:
    friend class Physics;

    Vec3 center_;
    float friction_ = 0.5f;
    bool is_trigger_ = false;
    // Bullet's side of this collider, kept while it is in the world.
    std::unique_ptr<detail::ColliderProxy> proxy_;
    Physics* physics_ = nullptr;
    std::uint64_t id_ = 0;  // creation order within the physics world
};

}  // namespace engine
