#pragma once
// Physics: the world's physics service on Bullet. Add it once, before the
// scenes are built:  world.add_service<engine::Physics>();
//
// The model:
// - Rigidbody and Collider components join the Bullet world when they are
//   enabled and leave it when disabled or destroyed, at once: a destroyed
//   or deactivated object is never found by a query again.
// - Each engine fixed step (World calls physics_step) is exactly one Bullet
//   step of that length, with no hidden sub-steps, so a run is reproducible
//   from its inputs. In a step: transforms moved by game code are pushed
//   into Bullet, Bullet steps, dynamic bodies' poses are written back to
//   their transforms, then trigger and collision callbacks are delivered.
// - Callbacks go to every enabled component of both objects, once per
//   pair of colliders per entry: on_trigger_enter / on_trigger_exit when
//   either collider is a trigger, on_collision_enter otherwise. A pair
//   needs a Rigidbody on at least one side; two static colliders never
//   meet, nor do two colliders of one object. A pair whose collider is
//   disabled or destroyed ends silently. Bullet finds contacts at the poses
//   a step starts from, so a touch shows in the callbacks of that step,
//   which see the poses the step ended with.
// - Queries filter by the objects' layers at the time of the query, so a
//   layer change hides or shows an object at once. They see colliders at
//   the poses of the last step (and newly enabled ones where they are);
//   call sync_transforms() first to see transforms moved since. They hand
//   back Ref<Collider>, so a result kept past a destroy reads as null
//   instead of dangling.
// - Queries see trigger colliders unless asked not to (QueryTriggers),
//   as the game's content was made with the platform where they did.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"

class btCollisionObject;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;  // turns null once the collider is destroyed
};

class Physics : public Service {
  public:
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 gravity);

    void physics_step(World& world, float step) override;
    // Pushes the poses of objects moved by game code into Bullet now.
    void sync_transforms();

    // ---- queries (each collider once, in creation order) ----
    std::vector<Ref<Collider>> overlap_box(Vec3 center, Vec3 half_extents,
                                           LayerMask mask = LayerMask::everything(),
                                           QueryTriggers triggers = QueryTriggers::Collide);
    // The same into `out` (emptied first), so a caller that keeps the list
    // between queries allocates nothing.
    void overlap_box(Vec3 center, Vec3 half_extents, std::vector<Ref<Collider>>& out,
                     LayerMask mask = LayerMask::everything(),
                     QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Ref<Collider>> overlap_sphere(Vec3 center, float radius,
                                              LayerMask mask = LayerMask::everything(),
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // A capsule whose cap centres are p0 and p1.
    std::vector<Ref<Collider>> overlap_capsule(Vec3 p0, Vec3 p1, float radius,
                                               LayerMask mask = LayerMask::everything(),
                                               QueryTriggers triggers = QueryTriggers::Collide);
    bool check_capsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask = LayerMask::everything(),
                       QueryTriggers triggers = QueryTriggers::Collide);
    bool check_sphere(Vec3 center, float radius, LayerMask mask = LayerMask::everything(),
                      QueryTriggers triggers = QueryTriggers::Collide);
    // The first collider along the ray within max_distance. A ray that
    // starts inside a collider does not hit that collider.
    bool raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit,
                 LayerMask mask = LayerMask::everything(),
                 QueryTriggers triggers = QueryTriggers::Collide);

    // ---- counts, for tests and diagnostics ----
    std::size_t body_count() const { return bodies_.size(); }
    std::size_t static_collider_count() const { return standalone_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;
    struct Bullet;
    class ContactTracker;

    // A collider or body on `object` was enabled, disabled or changed in a
    // way that needs a rebuild: its Bullet side is taken out and rebuilt
    // from the object's live components.
    void rebuild(GameObject& object);
    void remove_from_bullet(GameObject& object);
    void add_to_bullet(GameObject& object);
    void add_body(Rigidbody& body, const std::vector<Collider*>& colliders);
    void add_standalone(Collider& collider, Rigidbody* body);
    void ensure_shape(Collider& collider, Vec3 lossy_scale);
    void push_body_pose(Rigidbody& body);
    void push_standalone_pose(Collider& collider);
    void write_back();
    void apply_mass(Rigidbody& body);
    void apply_gravity_setting(Rigidbody& body);

    // Query plumbing.
    void collect_overlaps(btCollisionObject& probe, LayerMask mask, QueryTriggers triggers,
                          std::vector<Ref<Collider>>* out, bool* any);

    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Rigidbody*> bodies_;     // in the Bullet world, in the order added
    std::vector<Collider*> standalone_;  // colliders that are Bullet objects of their own
    std::uint64_t next_collider_id_ = 1;
    std::vector<Collider*> live_scratch_, solid_scratch_, trigger_scratch_;  // add_to_bullet's
    std::vector<Collider*> found_scratch_;           // a query's raw finds, before sorting
    std::vector<Ref<GameObject>> reshaped_scratch_;  // sync_transforms' rebuilds
};

}  // namespace engine
