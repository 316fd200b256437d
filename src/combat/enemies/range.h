#pragma once
// The distance band an enemy sees its target in, worked out every frame by
// EnemyAI::GetDistanceToTarget.

#include <cstdint>

namespace kravok {

enum class RANGE : std::int32_t {
    ATTACKRANGE = 0,  // close enough along x and in depth to strike
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,  // far away, or no target at all
};

}  // namespace kravok
