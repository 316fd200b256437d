#include "combat/camera/camera_follow.h"

#include <algorithm>

namespace kravok {

namespace {
// A follow rate times a frame time, limited so a long frame lands on the
// target instead of overshooting it.
float blend(float from, float to, float rate, float dt) {
    return engine::lerp(from, to, std::clamp(rate * dt, 0.0f, 1.0f));
}
}  // namespace

void CameraFollow::SetPlayerAsTarget() {
    if (engine::GameObject* player = world().find_with_tag("Player")) target = player;
}

void CameraFollow::start() {
    if (!target) SetPlayerAsTarget();
    engine::GameObject* t = target.get();
    if (!t) return;
    const engine::Vec3 p = t->transform().position();
    transform().set_position({p.x, p.y - heightOffset, p.z + distanceToTarget});
}

void CameraFollow::update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    const float dt = world().time().delta_time();
    const engine::Vec3 goal = t->transform().position();
    const engine::Vec3 cam = transform().position() - AdditionalOffset;

    float x = blend(cam.x, goal.x, DampX, dt);
    const float y = blend(cam.y, goal.y - heightOffset, DampY, dt);
    float z = distanceToTarget;
    if (FollowZAxis) z = blend(cam.z, goal.z + distanceToTarget, DampZ, dt);
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    // MaxRight is the lower bound and MinLeft the upper: the view is mirrored.
    x = std::clamp(x, std::min(MaxRight, MinLeft), std::max(MaxRight, MinLeft));

    transform().set_position(engine::Vec3{x, y, z} + AdditionalOffset);
    // A half turn about (0, 180, viewAngle): looking back along -z, tilted.
    transform().set_rotation(engine::Quat(0, 180, viewAngle, 0).normalized());
}

}  // namespace kravok
