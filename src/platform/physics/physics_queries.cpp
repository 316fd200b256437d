// Overlap tests and ray casts. Layers are read from the objects at query
// time, so a layer change shows at once; the probes are built on the stack
// so a query that finds nothing costs little more than Bullet's broad phase.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/internal/bullet_bridge.h"

namespace engine {
namespace {

// Whether a Bullet object passes the query's layer and trigger filter.
bool passes(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers) {
    // The pointer was stored as a Component*, either the body or the collider, and the layer is
    // that of its game object. An object without an owner is never found.
    auto* owner = static_cast<Component*>(object->getUserPointer());
    if (!owner || !mask.contains(owner->game_object().layer())) return false;
    // Triggers are known by the no-response flag, which physics.cpp sets on trigger bodies and on
    // separate trigger objects alike.
    return triggers == QueryTriggers::Collide ||
           !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Refuses zero, negative, infinite and NaN radii; the queries then answer as if nothing was there.
bool usable_radius(float r) {
    return std::isfinite(r) && r > 0;
}

// Collects raw finds for collect_overlaps. Bullet can report several points for one pair, so a
// collider may be listed more than once. A null `found` records only whether there was a hit.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<Collider*>* found;
    bool any = false;
    bool stop_at_first;

    OverlapCallback(const btCollisionObject* p, LayerMask m, QueryTriggers t,
                    std::vector<Collider*>* out, bool first)
        : probe(p), mask(m), triggers(t), found(out), stop_at_first(first) {}

    // Takes the place of Bullet's own group and mask test, so only layers and the trigger choice
    // decide. For a yes/no query, the objects left after the first hit are refused before any
    // shape test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (stop_at_first && any) return false;
        return passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int index_a, const btCollisionObjectWrapper* b, int,
                             int index_b) override {
        // Touching counts as overlapping; anything further apart does not.
        if (point.getDistance() > kTouchSlop) return 0;
        // Bullet may pass the two sides in either order, so the probe has to be looked for.
        const bool a_is_probe = a->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = a_is_probe ? b : a;
        // For a compound the wrapper can carry the child's shape, which names the collider
        // directly. If it does not, the child index from the same side is used.
        Collider* c = collider_of_shape(other->getCollisionShape());
        if (!c) c = collider_of(other->getCollisionObject(), a_is_probe ? index_b : index_a);
        if (!c) return 0;
        any = true;
        if (found) found->push_back(c);
        return 0;
    }
};

// Keeps the nearest hit. The closest fraction shrinks with each accepted hit, and Bullet uses it
// to pass over whatever lies further along the ray.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    btVector3 normal;
    Collider* collider = nullptr;

    ClosestRay(LayerMask m, QueryTriggers t) : mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        // For a compound, Bullet gives the child's index in the triangle field. Without that
        // information -1 is passed, which collider_of accepts.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = collider_of(r.m_collisionObject, child);
        // Returning the fraction unchanged drops this hit and leaves the ray as long as it was.
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // A local normal is turned by the object's rotation alone; its position has no bearing on
        // a direction.
        normal = normal_in_world
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        return r.m_hitFraction;
    }
};

// A capsule from p0 to p1 as Bullet's y-axis capsule, placed and turned.
struct CapsuleProbe {
    // From (0, 0, 0) to (0, 2, 0) with radius 0.5 the straight part is 2, the centre (0, 1, 0) and
    // the full height 3. Equal end points give a straight part of 0, which is a sphere, and no
    // turn is applied.
    btCapsuleShape shape;
    btTransform pose;
    CapsuleProbe(Vec3 p0, Vec3 p1, float radius)
        : shape(radius, (p1 - p0).length()),
          pose(btQuaternion::getIdentity(), to_bt((p0 + p1) * 0.5f)) {
        Vec3 axis = (p1 - p0).normalized();
        if (axis.length_squared() > 0)
            pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), to_bt(axis)));
    }
};

}  // namespace

// Callers pass either `out` for a full list or `any` for a yes/no answer. Passing both would cut
// the list short, as a non-null `any` stops the search at the first hit. The raw finds sit in a
// member shared by all queries, so two must not run at once.
void Physics::collect_overlaps(btCollisionObject& probe, LayerMask mask, QueryTriggers triggers,
                               std::vector<Ref<Collider>>* out, bool* any) {
    std::vector<Collider*>& found = found_scratch_;
    found.clear();
    OverlapCallback callback(&probe, mask, triggers, out ? &found : nullptr, any != nullptr);
    // The probe is tested without joining the world, so it can live on the caller's stack and
    // leaves no contacts behind.
    bullet_->world.contactTest(&probe, callback);
    if (any) *any = callback.any;
    if (out) {
        // Each collider once, in the order the colliders were made.
        std::sort(found.begin(), found.end(),
                  [](Collider* a, Collider* b) { return a->id_ < b->id_; });
        // Unique drops only neighbours, so it relies on the sort: ids 3, 1, 3 become 1, 3, 3 and
        // then 1, 3.
        found.erase(std::unique(found.begin(), found.end()), found.end());
        out->assign(found.begin(), found.end());
    }
}

std::vector<Ref<Collider>> Physics::overlap_box(Vec3 center, Vec3 half_extents, LayerMask mask,
                                                QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    overlap_box(center, half_extents, out, mask, triggers);
    return out;
}

void Physics::overlap_box(Vec3 center, Vec3 half_extents, std::vector<Ref<Collider>>& out,
                          LayerMask mask, QueryTriggers triggers) {
    // Cleared before the checks, so refused input leaves an empty list and not the results of an
    // earlier query.
    out.clear();
    const Vec3& h = half_extents;
    // A flat box such as (1, 0, 1) is accepted; a negative side or all zeros is not.
    if (!is_finite(center) || !is_finite(h) || !(h.x >= 0 && h.y >= 0 && h.z >= 0) ||
        std::max({h.x, h.y, h.z}) <= 0) {
        return;
    }
    btBoxShape shape(to_bt(h));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    collect_overlaps(probe, mask, triggers, &out, nullptr);
}

std::vector<Ref<Collider>> Physics::overlap_sphere(Vec3 center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    if (!is_finite(center) || !usable_radius(radius)) return out;
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    collect_overlaps(probe, mask, triggers, &out, nullptr);
    return out;
}

bool Physics::check_sphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    if (!is_finite(center) || !usable_radius(radius)) return false;
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    bool any = false;
    // With no list to fill, the search can end at the first collider that passes.
    collect_overlaps(probe, mask, triggers, nullptr, &any);
    return any;
}

std::vector<Ref<Collider>> Physics::overlap_capsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask,
                                                    QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    if (!is_finite(p0) || !is_finite(p1) || !usable_radius(radius)) return out;
    // The probe object only points at the capsule's shape, so the capsule must stay alive until
    // the query returns.
    CapsuleProbe capsule(p0, p1, radius);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule.shape);
    probe.setWorldTransform(capsule.pose);
    collect_overlaps(probe, mask, triggers, &out, nullptr);
    return out;
}

bool Physics::check_capsule(Vec3 p0, Vec3 p1, float radius, LayerMask mask,
                            QueryTriggers triggers) {
    if (!is_finite(p0) || !is_finite(p1) || !usable_radius(radius)) return false;
    CapsuleProbe capsule(p0, p1, radius);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule.shape);
    probe.setWorldTransform(capsule.pose);
    bool any = false;
    collect_overlaps(probe, mask, triggers, nullptr, &any);
    return any;
}

// The direction may have any length but zero. `hit` is written only when the result is true.
bool Physics::raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit,
                      LayerMask mask, QueryTriggers triggers) {
    Vec3 dir = direction.normalized();
    // An infinite max_distance passes and is shortened below; NaN fails the comparison and is
    // refused.
    if (!is_finite(origin) || !is_finite(dir) || dir.length_squared() == 0 || !(max_distance > 0))
        return false;
    // "As far as it goes" still needs an end point for Bullet.
    const float length = std::min(max_distance, 1.0e6f);
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * length);
    ClosestRay callback(mask, triggers);
    bullet_->world.rayTest(from, to, callback);
    if (!callback.collider) return false;
    hit.collider = callback.collider;
    // The fraction is of the shortened length: 0.25 of a ray of length 10 is a distance of 2.5.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    // A normal of nearly zero length is passed on as it is, since normalizing it would divide by
    // almost nothing.
    hit.normal =
        from_bt(callback.normal.fuzzyZero() ? callback.normal : callback.normal.normalized());
    return true;
}

}  // namespace engine
