/*
 * Turns Bullet's contact manifolds into enter and exit callbacks on components. On each update,
 * gather builds a sorted list with one entry per collider pair, and a merge against the equally
 * sorted active_ list finds the pairs that began, went on or ended. The new active_ list is in
 * place before callbacks run, exits first and then enters. Callbacks may disable or destroy
 * colliders, so pairs hold Refs that are checked again before each side is told.
 */
#include "platform/physics/internal/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "platform/core/game_object.h"

namespace engine {
namespace {

// Calls `hook` on every enabled component of `object`, as long as `other`
// lives: a callback may destroy either side. The components are listed
// first (a callback may add or remove some) at the end of `receivers`, a
// buffer kept across steps; read by index, as a callback that leads to
// another delivery lists its own after them.
template <class Hook>
void call_components(std::vector<Ref<Component>>& receivers, GameObject& object,
                     const Ref<Collider>& other, Hook hook) {
    const std::size_t first = receivers.size();
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    const std::size_t end = receivers.size();
    for (std::size_t i = first; i < end; ++i) {
        Component* c = receivers[i].get();
        Collider* o = other.get();
        if (!o) break;
        if (c && c->is_active_and_enabled()) hook(*c, *o);
    }
    // Cuts back to where this call began, so the entries of a delivery still running further up
    // the stack stay in place.
    receivers.resize(first);
}

bool usable(const Ref<Collider>& c) {
    return c && c->is_active_and_enabled();
}

}  // namespace

bool Physics::ContactTracker::Pair::operator<(const Pair& o) const {
    // The trigger flag is part of the key: when a collider of a touching pair becomes a trigger,
    // update sees the solid pair end and a trigger pair begin.
    return std::tie(first_id, second_id, trigger) < std::tie(o.first_id, o.second_id, o.trigger);
}

void Physics::ContactTracker::gather(btCollisionDispatcher& dispatcher,
                                     std::vector<Pair>& out) const {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // A manifold can exist for shapes that are merely near each other; without points there is
        // no contact to report.
        if (points == 0) continue;
        int deepest = 0;
        float impulse = 0;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            impulse += pt.getAppliedImpulse();
            // Distance is negative where shapes overlap, so the smallest is the deepest: of 0.01,
            // -0.02 and -0.005 the second point is taken. The impulse is summed over all the
            // points.
            if (pt.getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
        }
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        Collider* a = collider_of(m->getBody0(), pt.m_index0);
        Collider* b = collider_of(m->getBody1(), pt.m_index1);
        // Colliders of one object do not meet (two triggers riding a body).
        if (!a || !b || &a->game_object() == &b->game_object()) continue;

        // Bullet's normal points from body 1 towards body 0.
        Vec3 normal = from_bt(pt.m_normalWorldOnB);
        // The lower id goes first, so a pair has the same key whichever way round Bullet lists its
        // bodies. The normal flips with the swap and so still points towards the first collider,
        // as Collision requires of this_collider.
        if (a->id_ > b->id_) {
            std::swap(a, b);
            normal = -normal;
        }
        Pair pair;
        pair.first_id = a->id_;
        pair.second_id = b->id_;
        pair.trigger = a->is_trigger() || b->is_trigger();
        pair.first = a;
        pair.second = b;
        // Manifolds also keep points that are still slightly apart; update needs this flag to tell
        // a real touch from such a near miss.
        pair.touching = pt.getDistance() <= kTouchSlop;
        pair.contact.collider = b;
        pair.contact.this_collider = a;
        pair.contact.point = from_bt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        pair.contact.normal = normal;
        pair.contact.impulse = impulse;
        out.push_back(std::move(pair));
    }
    // Sorting puts entries of the same pair side by side for the merging below, and gives update
    // the order its walk relies on.
    std::sort(out.begin(), out.end());
    // A pair may come from several manifolds (compound shapes): one entry.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (kept > 0 && out[kept - 1].same(out[i])) {
            // The kept entry takes on the others' touch and impulse, but its point and normal
            // remain those of the one manifold that sorted first.
            out[kept - 1].touching = out[kept - 1].touching || out[i].touching;
            out[kept - 1].contact.impulse += out[i].contact.impulse;
        } else {
            if (kept != i) out[kept] = std::move(out[i]);
            ++kept;
        }
    }
    out.resize(kept);
}

void Physics::ContactTracker::update(btCollisionDispatcher& dispatcher) {
    scratch_.clear();
    gather(dispatcher, scratch_);

    std::vector<Pair>& next = next_;
    std::vector<Pair>& entered = entered_;
    std::vector<Pair>& left = left_;
    next.clear();
    entered.clear();
    left.clear();
    auto was = active_.begin();
    auto now = scratch_.begin();
    // Walks both sorted lists at once. With 1-2 and 2-5 active and 1-2 and 3-4 gathered, 1-2 goes
    // on, 2-5 has left and 3-4 enters if it touches. Entries reach next in key order, which keeps
    // active_ sorted for the following step.
    while (was != active_.end() || now != scratch_.end()) {
        if (now == scratch_.end() || (was != active_.end() && *was < *now)) {
            left.push_back(std::move(*was++));
        } else if (was == active_.end() || *now < *was) {
            // A new pair must touch to enter. One that does not is left out of active_ and so is
            // tried again on the next step.
            if (now->touching) {
                entered.push_back(*now);
                next.push_back(std::move(*now));
            }
            ++now;
        } else {
            // A pair already active goes on while its manifold has points, touching or not, so a
            // gap flickering around kTouchSlop does not cause repeated enters and exits.
            next.push_back(std::move(*now));
            ++was;
            ++now;
        }
    }
    // Swapped before the callbacks, so active_ already describes this step while they run.
    active_.swap(next);

    for (const Pair& p : left) deliver_exit(p);
    for (const Pair& p : entered) deliver_enter(p);
    // No Refs held past the step.
    next.clear();
    entered.clear();
    left.clear();
}

void Physics::ContactTracker::deliver_enter(const Pair& pair) {
    if (!usable(pair.first) || !usable(pair.second)) return;
    if (pair.trigger) {
        call_components(receivers_, pair.first->game_object(), pair.second,
                        [](Component& c, Collider& other) { c.on_trigger_enter(other); });
        // The first object's callbacks may have disabled or destroyed either collider, and the
        // second object must then hear nothing.
        if (!usable(pair.first) || !usable(pair.second)) return;
        call_components(receivers_, pair.second->game_object(), pair.first,
                        [](Component& c, Collider& other) { c.on_trigger_enter(other); });
        return;
    }
    Collision seen_by_first = pair.contact;
    call_components(receivers_, pair.first->game_object(), pair.second,
                    [&](Component& c, Collider&) { c.on_collision_enter(seen_by_first); });
    if (!usable(pair.first) || !usable(pair.second)) return;
    Collision seen_by_second = pair.contact;
    seen_by_second.collider = pair.first.get();
    seen_by_second.this_collider = pair.second.get();
    // The stored normal points towards the first collider; the second needs it pointing towards
    // itself.
    seen_by_second.normal = -pair.contact.normal;
    call_components(receivers_, pair.second->game_object(), pair.first,
                    [&](Component& c, Collider&) { c.on_collision_enter(seen_by_second); });
}

// The pair was recorded on an earlier step, so its Refs may have gone null since; usable catches
// that before either collider is read.
void Physics::ContactTracker::deliver_exit(const Pair& pair) {
    // Collisions have no exit callback; a pair whose collider was disabled
    // or destroyed ends without one.
    if (!pair.trigger || !usable(pair.first) || !usable(pair.second)) return;
    call_components(receivers_, pair.first->game_object(), pair.second,
                    [](Component& c, Collider& other) { c.on_trigger_exit(other); });
    if (!usable(pair.first) || !usable(pair.second)) return;
    call_components(receivers_, pair.second->game_object(), pair.first,
                    [](Component& c, Collider& other) { c.on_trigger_exit(other); });
}

}  // namespace engine
