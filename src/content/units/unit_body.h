#pragma once
// The parts every fighting unit's template shares: the upright physics body
// and the animator bridge on its model with the usual effects.

#include <string_view>

#include "platform/core/engine.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace kravok {
class UnitAnimator;
}

namespace content {

struct UnitBody {
    engine::Rigidbody& body;
    engine::CapsuleCollider& capsule;
};

// A body that never tips over and a frictionless capsule (the logic sets
// every speed; friction would only eat into it), 1.8 tall and 0.3 wide at
// scale 1, feet at the root's origin.
UnitBody add_unit_body(engine::GameObject& root, float scale);

// The bridge between the unit's logic and its model, with the dust, hit and
// block effects it shows.
kravok::UnitAnimator& add_unit_animator(engine::World& world, engine::GameObject& model,
                                        std::string_view defend_effect);

}  // namespace content
