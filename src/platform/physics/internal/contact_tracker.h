#pragma once
// Private to the physics library: turns Bullet's contact manifolds after a
// step into enter and exit callbacks, once per pair of colliders.
//
// A pair starts when its colliders touch (a contact point at distance
// <= kTouchSlop) and lasts while Bullet keeps a contact point for it, which it does
// until they are apart by its breaking threshold. That gap keeps a body
// resting on the ground from entering again on every step.

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/internal/bullet_bridge.h"

namespace engine {

class Physics::ContactTracker {
  public:
    // Reads the manifolds of the step that has just run and calls the
    // components. Callbacks may destroy or change anything.
    void update(btCollisionDispatcher& dispatcher);

  private:
    struct Pair {
        std::uint64_t first_id = 0, second_id = 0;
        bool trigger = false;
        Ref<Collider> first, second;
        bool touching = false;  // a touching point in this step
        Collision contact;      // as seen by `first`
        bool same(const Pair& o) const {
            return first_id == o.first_id && second_id == o.second_id && trigger == o.trigger;
        }
        bool operator<(const Pair& o) const;
    };

    void gather(btCollisionDispatcher& dispatcher, std::vector<Pair>& out) const;
    void deliver_enter(const Pair& pair);
    void deliver_exit(const Pair& pair);

    std::vector<Pair> active_;  // sorted
    // Kept between steps, so a steady step allocates nothing.
    std::vector<Pair> scratch_, next_, entered_, left_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
