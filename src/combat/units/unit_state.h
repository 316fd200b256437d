#pragma once
// The state a unit is in. The fighter keeps his in the UnitState component;
// each enemy keeps its own copy in EnemyActions. The values are part of the
// animation content's contract, so they never change.

#include <cstdint>

#include "platform/core/engine.h"

namespace kravok {

enum class UNITSTATE : std::int32_t {
    IDLE = 0,
    WALK = 1,
    JUMPING = 2,
    LAND = 3,
    JUMPKICK = 4,
    PUNCH = 5,
    KICK = 6,
    ATTACK = 7,
    DEFEND = 8,
    HIT = 9,
    DEATH = 10,
    THROW = 11,  // reserved: counted as hitable, entered by nothing
    PICKUPITEM = 12,
    KNOCKDOWN = 13,
    KNOCKDOWNGROUNDED = 14,
    GROUNDPUNCH = 15,
    GROUNDKICK = 16,
    GROUNDHIT = 17,
    STANDUP = 18,
    USEWEAPON = 19,
};

// "IDLE", "WALK", ... for logs and test names; "?" for a value outside the list.
const char* to_string(UNITSTATE state);

// The fighter's state. Movement and combat read and write currentState
// directly; nobody is told of a change.
class UnitState : public engine::Component {
  public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    void SetState(UNITSTATE state) { currentState = state; }
};

}  // namespace kravok
