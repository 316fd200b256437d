#pragma once
// What an enemy does with its target when it is not in attack range (see
// EnemyAI::AI). EnemyManager hands these out so that only a few enemies
// close in at a time while the rest hang back.

#include <cstdint>

namespace kravok {

enum class ENEMYTACTIC : std::int32_t {
    ENGAGE = 0,              // close in to attack distance and attack
    KEEPCLOSEDISTANCE = 1,   // hold closeRangeDistance
    KEEPMEDIUMDISTANCE = 2,  // hold midRangeDistance
    KEEPFARDISTANCE = 3,     // hold farRangeDistance
    STANDSTILL = 4,          // stay idle
};

}  // namespace kravok
