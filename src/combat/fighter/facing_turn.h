#pragma once
// The fighter's turn between its two facings, and the side a block reads
// back from a turn under way. The two must agree: the fighter's forward
// sweeps through world -x (yaw 270) on every turn, so yaws from 180 to 360
// are the only ones a turn passes, and a guard raised mid-turn keeps Left
// while the fighter is within 76 degrees of facing Left (yaw 180 to 256).
//
// Yaw is the heading about world up in degrees, 0 looking along +z (facing
// Right) and 180 along -z (facing Left).

#include "combat/units/direction.h"
#include "platform/core/math/quat.h"

namespace kravok {

// The heading of `rotation` in [0, 360).
float HeadingYaw(engine::Quat rotation);

// The rotation `rotation` turned towards facing `dir` (Left or Right) by
// at most `maxDegrees`, along the arc through yaw 270.
engine::Quat TurnTowardsFacing(engine::Quat rotation, DIRECTION dir, float maxDegrees);

// The side a defending fighter keeps at heading `yaw`: Left within
// [180, 256] after rounding, Right otherwise.
DIRECTION DefendSideForYaw(float yaw);

}  // namespace kravok
