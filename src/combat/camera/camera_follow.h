#pragma once
// Keeps the main camera on the fighter with damped motion along each axis.
// The camera sits at a fixed depth (unless FollowZAxis), below the target by
// heightOffset, and its x stays between MaxRight (lower bound) and MinLeft
// (upper bound).

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"

namespace kravok {

class CameraFollow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;
    float distanceToTarget = 5;
    float heightOffset = 5;
    float viewAngle = 10;
    engine::Vec3 AdditionalOffset;
    bool FollowZAxis = false;
    float DampX = 3;
    float DampY = 3;
    float DampZ = 3;
    float MinLeft = 0;   // upper bound of x
    float MaxRight = 0;  // lower bound of x
    bool UseWaveAreaCollider = false;
    // The current wave's area, handed over by the wave system; recorded only.
    engine::Ref<engine::BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0;

    void start() override;
    void update() override;

    void SetPlayerAsTarget();
};

}  // namespace kravok
