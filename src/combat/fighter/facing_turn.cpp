#include "combat/fighter/facing_turn.h"

#include <cmath>

#include "platform/core/math/vec.h"

namespace kravok {

namespace {
constexpr float kRightYaw = 360.0f;  // = 0, written past the arc's top end
constexpr float kLeftYaw = 180.0f;
constexpr float kDefendLeftFrom = 180.0f;
constexpr float kDefendLeftTo = 256.0f;
}  // namespace

float HeadingYaw(engine::Quat rotation) {
    const engine::Vec3 f = rotation * engine::Vec3::forward();
    float yaw = std::atan2(f.x, f.z) * engine::kRadToDeg;
    if (yaw < 0) yaw += 360.0f;
    return yaw >= 360.0f ? 0.0f : yaw;
}

engine::Quat TurnTowardsFacing(engine::Quat rotation, DIRECTION dir, float maxDegrees) {
    const int d = to_int(dir);
    if (d != 1 && d != -1) return rotation;
    // Headings on the far side of the arc (0 to 90) are read as 360 to 450,
    // so a turn never takes the short way through yaw 90.
    float yaw = HeadingYaw(rotation);
    if (yaw < 90.0f) yaw += 360.0f;
    const float target = d == 1 ? kLeftYaw : kRightYaw;
    const float gap = target - yaw;
    const float step = std::fabs(gap) <= maxDegrees ? gap : std::copysign(maxDegrees, gap);
    return engine::Quat::angle_axis(yaw + step, engine::Vec3::up());
}

DIRECTION DefendSideForYaw(float yaw) {
    const float rounded = std::round(yaw);
    return rounded >= kDefendLeftFrom && rounded <= kDefendLeftTo ? DIRECTION::Left
                                                                  : DIRECTION::Right;
}

}  // namespace kravok
