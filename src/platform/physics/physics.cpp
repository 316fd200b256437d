/*
 * Keeps Bullet's world matched to the Rigidbody and Collider components of game objects. When an
 * object's components change, it is taken out and built again from those that are live: the first
 * enabled body gets the solid colliders as its shape, and the other colliders become collision
 * objects of their own. A step pushes moved transforms in, runs Bullet, writes dynamic poses back
 * and then delivers contacts, in that order. The synced_version in each proxy joins the two sides:
 * it holds the transform version Bullet last matched, so a transform with the same version is
 * skipped.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/internal/bullet_bridge.h"
#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// The shape is centred on its own origin; the collider's centre is applied later, in the pose or
// as a compound child's place. ensure_shape uses the result unchecked, so a new Kind needs its
// case here.
std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(to_bt(s.half_extents));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        // Radius 0.5 and height 2 give a straight part of 1. Height 0.8 would give -0.2, which is
        // held at 0 and leaves a sphere.
        case ColliderShape::Kind::Capsule:
            // Bullet measures the straight part between the cap centres.
            return std::make_unique<btCapsuleShape>(s.radius,
                                                    std::max(0.0f, s.height - 2 * s.radius));
    }
    return nullptr;
}

// The offset lies in the object's own frame, so it turns with the object: a quarter turn about z
// carries (1, 0, 0) to (0, 1, 0) before the position is added. write_back undoes exactly this sum.
btTransform pose_of(Transform& t, Vec3 offset) {
    Quat r = t.rotation();
    return btTransform(to_bt(r), to_bt(t.position() + r * offset));
}

template <class T>
void erase_one(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}

}  // namespace

// There is no motion state, so poses pass only through the explicit pushes and write_back. The
// mass of 1 and the empty shape hold until add_body sets the real ones.
detail::BodyProxy::BodyProxy() {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty);
    info.m_angularDamping = 0.05f;
    body = std::make_unique<btRigidBody>(info);
}

// Goes by the shape's user pointer, since the object's own may name a Rigidbody with several
// colliders. An index outside the compound, such as -1 when none is known, falls back to child 0.
Collider* collider_of(const btCollisionObject* object, int child_index) {
    if (!object) return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape && shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() == 0) return nullptr;
        if (child_index < 0 || child_index >= compound->getNumChildShapes()) child_index = 0;
        return collider_of_shape(compound->getChildShape(child_index));
    }
    return collider_of_shape(shape);
}

Physics::Physics()
    : bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
    bullet_->world.setGravity(to_bt(gravity_));
    // Static pieces are re-boxed by hand when they move; only bodies every step.
    bullet_->world.setForceUpdateAllAabbs(false);
    // With one friction direction a resting capsule creeps sideways along
    // the unconstrained one (a millimetre every few seconds); two hold it.
    bullet_->world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // What a query finds in a crowd, kept from the start.
    found_scratch_.reserve(64);
}

// Both loops walk copies because remove_from_bullet erases from the lists themselves. A collider
// that already left along with its object's body is passed over there.
Physics::~Physics() {
    // The world removes every object before its services go; this only
    // matters for a Physics that dies first.
    for (Rigidbody* rb : std::vector<Rigidbody*>(bodies_)) remove_from_bullet(rb->game_object());
    for (Collider* c : std::vector<Collider*>(standalone_)) remove_from_bullet(c->game_object());
}

void Physics::set_gravity(Vec3 gravity) {
    gravity_ = gravity;
    // Bullet hands the new value only to bodies it counts as active and that have not opted out,
    // so each body's own setting is applied again below, from the gravity_ stored above.
    bullet_->world.setGravity(to_bt(gravity));
    for (Rigidbody* rb : bodies_) apply_gravity_setting(*rb);
}

// ---------------------------------------------------------------- membership

void Physics::rebuild(GameObject& object) {
    // Removal has to come first: adding does not check for membership, so an object still inside
    // would be listed twice.
    remove_from_bullet(object);
    add_to_bullet(object);
}

// Does nothing for components that are not in the world. The proxies outlive removal, so a body
// keeps its velocity and a collider its shape until the object is added again.
void Physics::remove_from_bullet(GameObject& object) {
    object.for_each_component<Rigidbody>([&](Rigidbody& rb) {
        detail::BodyProxy* p = rb.proxy_.get();
        if (!p || !p->in_world) return;
        bullet_->world.removeRigidBody(p->body.get());
        p->in_world = false;
        // Nothing of Bullet's may point at a collider that is going away.
        p->body->setCollisionShape(&p->empty);
        p->compound.reset();
        p->parts.clear();
        erase_one(bodies_, &rb);
    });
    object.for_each_component<Collider>([&](Collider& c) {
        detail::ColliderProxy* p = c.proxy_.get();
        if (!p || !p->object) return;
        bullet_->world.removeCollisionObject(p->object.get());
        p->object.reset();
        erase_one(standalone_, &c);
    });
}

// Without an enabled body every live collider becomes a static object. With one, two solids and a
// trigger give a body with a two-part compound, plus one separate object for the trigger that
// follows it.
void Physics::add_to_bullet(GameObject& object) {
    Rigidbody* body = nullptr;
    object.for_each_component<Rigidbody>([&](Rigidbody& rb) {
        if (!body && rb.is_active_and_enabled()) body = &rb;
    });
    // Buffers kept across calls: hit boxes switch on and off all fight long.
    std::vector<Collider*>& live = live_scratch_;
    std::vector<Collider*>& solid = solid_scratch_;
    std::vector<Collider*>& triggers = trigger_scratch_;
    live.clear();
    solid.clear();
    triggers.clear();
    Vec3 scale = object.transform().lossy_scale();
    object.for_each_component<Collider>([&](Collider& c) {
        if (!c.is_active_and_enabled()) return;
        // Zero means not numbered yet. The id then stays through later rebuilds, so switching a
        // collider off and on does not change its place in query results.
        if (c.id_ == 0) c.id_ = next_collider_id_++;
        // Comes before add_body and add_standalone, which both read the shape and centre from the
        // proxy.
        ensure_shape(c, scale);
        live.push_back(&c);
        (c.is_trigger() ? triggers : solid).push_back(&c);
    });
    if (!body) {
        for (Collider* c : live) add_standalone(*c, nullptr);
        return;
    }
    // A body made only of triggers is a moving trigger; otherwise its
    // trigger colliders ride along as objects of their own.
    if (solid.empty()) {
        add_body(*body, triggers);
        return;
    }
    add_body(*body, solid);
    for (Collider* c : triggers) add_standalone(*c, body);
}

// Keeps the present shape when the scaled dimensions are unchanged. Replacing it frees the old
// one, so the collider must be out of Bullet by now, as rebuild sees to.
void Physics::ensure_shape(Collider& collider, Vec3 lossy_scale) {
    if (!collider.proxy_) collider.proxy_ = std::make_unique<detail::ColliderProxy>();
    detail::ColliderProxy& p = *collider.proxy_;
    ColliderShape wanted = collider.shape(lossy_scale);
    if (p.shape && same_shape(p.built, wanted)) return;
    p.shape = make_shape(wanted);
    p.shape->setUserPointer(&collider);
    p.built = wanted;
}

void Physics::add_body(Rigidbody& rb, const std::vector<Collider*>& parts) {
    if (!rb.proxy_) {
        rb.proxy_ = std::make_unique<detail::BodyProxy>();
        // Only a new proxy takes the stored velocity; on later rebuilds the Bullet body still has
        // its own.
        rb.proxy_->body->setLinearVelocity(to_bt(rb.velocity_));
    }
    detail::BodyProxy& p = *rb.proxy_;
    btRigidBody& body = *p.body;
    p.parts = parts;
    p.offset = {};
    // A single part is used directly, so the body's origin sits at the collider's centre: centre
    // (0, 1, 0) on an unturned object at (5, 0, 0) puts the body at (5, 1, 0). A compound places
    // its children itself, so its offset stays zero.
    if (parts.size() == 1) {
        body.setCollisionShape(parts[0]->proxy_->shape.get());
        p.offset = parts[0]->proxy_->built.center;
    } else if (parts.size() > 1) {
        // False turns off the compound's bounding-box tree, so its children are tested one by one.
        p.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
        for (Collider* c : parts) {
            btTransform local(btQuaternion::getIdentity(), to_bt(c->proxy_->built.center));
            p.compound->addChildShape(local, c->proxy_->shape.get());
        }
        body.setCollisionShape(p.compound.get());
    } else {
        body.setCollisionShape(&p.empty);
    }

    // add_to_bullet passes either solids or triggers, never a mix, so the first part speaks for
    // them all.
    const bool trigger = !parts.empty() && parts[0]->is_trigger();
    // The Bullet body is reused across rebuilds, so flags from its former state are cleared before
    // the present ones are set.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (rb.is_kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    // A Bullet body has one friction value, so with several parts the first one's counts.
    body.setFriction(parts.empty() ? 0.5f : parts[0]->friction());
    // The cast matters: the pointer goes through void* and the queries read it back as a
    // Component*.
    body.setUserPointer(static_cast<Component*>(&rb));
    // Needs the shape and parts set above for the inertia. The gravity setting must also be in
    // place before addRigidBody, which otherwise gives the body the world's gravity.
    apply_mass(rb);
    apply_gravity_setting(rb);

    btTransform pose = pose_of(rb.transform(), p.offset);
    body.setWorldTransform(pose);
    // With both poses equal, a kinematic body that joins at a new place is not taken to have
    // rushed there.
    body.setInterpolationWorldTransform(pose);
    p.synced_version = rb.transform().version();
    // Bodies never sleep: a sleeping body would float when the thing under
    // it goes away, and units write their velocity every step anyway.
    body.forceActivationState(DISABLE_DEACTIVATION);

    int g = trigger            ? group::BodyTrigger
            : rb.is_kinematic_ ? group::KinematicSolid
                               : group::DynamicSolid;
    int mask = group::mask_for(g);
    if (parts.empty()) g = mask = 0;  // moves, but touches nothing
    bullet_->world.addRigidBody(&body, g, mask);
    p.in_world = true;
    bodies_.push_back(&rb);
}

// A non-null body means the collider is a trigger riding it; that body must have been through
// add_body already, as its proxy is used here.
void Physics::add_standalone(Collider& collider, Rigidbody* body) {
    detail::ColliderProxy& p = *collider.proxy_;
    p.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *p.object;
    o.setCollisionShape(p.shape.get());
    o.setUserPointer(static_cast<Component*>(&collider));
    o.setFriction(collider.friction());
    p.rides_body = body != nullptr;
    int flags =
        p.rides_body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.is_trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive. A riding trigger stays active, so it is
    // still tested against sleeping static objects.
    o.forceActivationState(p.rides_body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The colliders of one body never meet each other.
    if (body) o.setIgnoreCollisionCheck(body->proxy_->body.get(), true);
    o.setWorldTransform(pose_of(collider.transform(), p.built.center));
    p.synced_version = collider.transform().version();

    int g = p.rides_body            ? group::BodyTrigger
            : collider.is_trigger() ? group::StaticTrigger
                                    : group::StaticSolid;
    bullet_->world.addCollisionObject(&o, g, group::mask_for(g));
    standalone_.push_back(&collider);
}

// Bullet reads zero mass as immovable and a zero inertia component as no turning about that axis.
// Call it again after a change of mass, shape or either flag.
void Physics::apply_mass(Rigidbody& rb) {
    detail::BodyProxy& p = *rb.proxy_;
    btRigidBody& body = *p.body;
    if (rb.is_kinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // An empty shape has no inertia to compute; it cannot turn.
        if (!rb.freeze_rotation_ && !p.parts.empty()) {
            body.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        }
        body.setMassProps(rb.mass_, inertia);
    }
    body.setAngularFactor(rb.freeze_rotation_ ? 0.0f : 1.0f);
    if (rb.freeze_rotation_) body.setAngularVelocity(btVector3(0, 0, 0));
    body.updateInertiaTensor();
}

// The flag makes Bullet's world leave this body's gravity alone, both when the body is added and
// when the world's gravity changes.
void Physics::apply_gravity_setting(Rigidbody& rb) {
    btRigidBody& body = *rb.proxy_->body;
    if (rb.use_gravity_ && !rb.is_kinematic_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(to_bt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// ---------------------------------------------------------------- stepping

void Physics::physics_step(World&, float step) {
    // Written this way round, the test also refuses NaN.
    if (!(step > 0)) return;
    sync_transforms();
    // One Bullet step of exactly `step`: no sub-steps, no interpolation.
    bullet_->world.stepSimulation(step, 0, step);
    // Contacts come last because callbacks may enable or destroy objects, which changes the lists
    // that the earlier calls loop over.
    write_back();
    contacts_->update(bullet_->dispatcher);
}

void Physics::push_body_pose(Rigidbody& rb) {
    detail::BodyProxy& p = *rb.proxy_;
    btTransform pose = pose_of(rb.transform(), p.offset);
    p.body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the interpolation pose,
    // so Bullet derives the velocity it pushes others with from the move.
    if (!rb.is_kinematic_) p.body->setInterpolationWorldTransform(pose);
    // Refits the broad-phase box at once, so a query made before the next step finds the body at
    // its new place.
    bullet_->world.updateSingleAabb(p.body.get());
    p.synced_version = rb.transform().version();
}

void Physics::push_standalone_pose(Collider& c) {
    detail::ColliderProxy& p = *c.proxy_;
    p.object->setWorldTransform(pose_of(c.transform(), p.built.center));
    // The step does not re-box sleeping static objects, so without this the broad phase would go
    // on looking at the old place.
    bullet_->world.updateSingleAabb(p.object.get());
    p.synced_version = c.transform().version();
}

// An unchanged version costs one comparison. A changed one is a plain move if the shapes still
// fit, and a rebuild if not. Rebuilds wait until both loops are done because they erase from and
// append to these lists. An object listed twice, by its body and by a riding trigger, is just
// rebuilt twice.
void Physics::sync_transforms() {
    std::vector<Ref<GameObject>>& reshaped = reshaped_scratch_;
    reshaped.clear();
    auto shape_stale = [](Collider& c) {
        return !same_shape(c.shape(c.transform().lossy_scale()), c.proxy_->built);
    };
    for (Rigidbody* rb : bodies_) {
        if (rb->transform().version() == rb->proxy_->synced_version) continue;
        const auto& parts = rb->proxy_->parts;
        if (std::any_of(parts.begin(), parts.end(), [&](Collider* c) { return shape_stale(*c); })) {
            reshaped.emplace_back(&rb->game_object());
        } else {
            push_body_pose(*rb);
        }
    }
    for (Collider* c : standalone_) {
        if (c->transform().version() == c->proxy_->synced_version) continue;
        if (shape_stale(*c)) {
            reshaped.emplace_back(&c->game_object());
        } else {
            push_standalone_pose(*c);
        }
    }
    // A new scale needs new shapes, and that takes a rebuild.
    for (const Ref<GameObject>& o : reshaped) {
        if (o) rebuild(*o);
    }
    reshaped.clear();  // no Refs held past the step
}

// Reverses pose_of for dynamic bodies: an origin of (5, 1, 0) with offset (0, 1, 0) gives back (5,
// 0, 0). Kinematic bodies are skipped because their transforms lead and Bullet follows.
void Physics::write_back() {
    for (Rigidbody* rb : bodies_) {
        if (rb->is_kinematic_) continue;
        detail::BodyProxy& p = *rb->proxy_;
        const btTransform& pose = p.body->getWorldTransform();
        Transform& t = rb->transform();
        // With rotation frozen only the position is written, so the turn that game code gave the
        // transform stays exactly as set.
        if (rb->freeze_rotation_) {
            t.set_position(from_bt(pose.getOrigin()) - t.rotation() * p.offset);
        } else {
            Quat r = from_bt(pose.getRotation());
            t.set_position_and_rotation(from_bt(pose.getOrigin()) - r * p.offset, r);
        }
        // Read after the write, so the next sync does not take this change for a move by game
        // code.
        p.synced_version = t.version();
    }
    // Triggers riding a body follow it now, so queries see them with it.
    for (Collider* c : standalone_) {
        detail::ColliderProxy& p = *c->proxy_;
        if (p.rides_body && c->transform().version() != p.synced_version) push_standalone_pose(*c);
    }
}

}  // namespace engine
