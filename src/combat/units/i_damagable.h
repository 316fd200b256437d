#pragma once
// The damage interface: an attacker looks this up on every collider its hit
// box overlaps and calls Hit with its current attack record, without
// knowing what it hit (the fighter, an enemy, a crate).

#include "combat/units/damage_object.h"

namespace kravok {

class IDamagable {
  public:
    virtual ~IDamagable() = default;
    virtual void Hit(DamageObject& d) = 0;
};

}  // namespace kravok
