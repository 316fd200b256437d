#pragma once
// Private to the physics library: Bullet's side of bodies and colliders,
// and conversions between our math and Bullet's. Every Bullet object's user
// pointer is the Component behind it (a Rigidbody or a Collider); every
// collider shape's user pointer is its Collider.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math/quat.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/capsule_box_contact.h"
#include "platform/physics/physics.h"

namespace engine {

inline btVector3 to_bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion to_bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 from_bt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat from_bt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Broad-phase groups. Pairs form only where a body is involved: static and
// kinematic pieces never meet each other, triggers meet anything moving.
namespace group {
inline constexpr int DynamicSolid = 1 << 0;
inline constexpr int KinematicSolid = 1 << 1;
inline constexpr int StaticSolid = 1 << 2;
inline constexpr int BodyTrigger = 1 << 3;  // a trigger that moves with a body
inline constexpr int StaticTrigger = 1 << 4;
inline constexpr int All =
    DynamicSolid | KinematicSolid | StaticSolid | BodyTrigger | StaticTrigger;

constexpr int mask_for(int g) {
    switch (g) {
        case KinematicSolid:
            return DynamicSolid | BodyTrigger | StaticTrigger;
        case StaticSolid:
            return DynamicSolid | BodyTrigger;
        case StaticTrigger:
            return DynamicSolid | KinematicSolid | BodyTrigger;
        default:
            return All;
    }
}
}  // namespace group

namespace detail {

struct ColliderProxy {
    // The collider's own shape; its user pointer is the Collider.
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape built;  // what `shape` was built from
    // Set while the collider is a Bullet object of its own (static, or a
    // trigger riding on a body whose shape is made of solid colliders).
    std::unique_ptr<btCollisionObject> object;
    std::uint32_t synced_version = 0;
    bool rides_body = false;
};

struct BodyProxy {
    BodyProxy();
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // when made of several colliders
    btEmptyShape empty;                         // when made of none
    std::vector<Collider*> parts;               // colliders forming the body's shape
    // The single part's centre: the Bullet body sits there, so that it
    // turns about the shape and not about the object's origin.
    Vec3 offset;
    std::uint32_t synced_version = 0;
    bool in_world = false;
};

}  // namespace detail

struct Physics::Bullet {
    Bullet() { capsule_box.install(dispatcher, configuration); }
    btDefaultCollisionConfiguration configuration;
    DirectCapsuleBoxContacts capsule_box;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Contact points closer than this count as touching: shapes that meet face
// to face come out a hair apart in floating point.
inline constexpr float kTouchSlop = 1e-4f;

// The collider behind a Bullet object and, for compound shapes, the child
// index Bullet reports; nullptr for objects that are not ours.
Collider* collider_of(const btCollisionObject* object, int child_index);
// The collider behind a leaf shape Bullet hands to a callback.
inline Collider* collider_of_shape(const btCollisionShape* shape) {
    return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

}  // namespace engine
