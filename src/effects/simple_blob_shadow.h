#pragma once
// A dark disc on the ground under a body part (the hips of a unit): it
// follows the ground below the bone, grows with height and hides when no
// ground is within rayDist. It shows and hides the Renderer on its own
// object.

#include "platform/core/engine.h"

namespace kravok {

class SimpleBlobShadow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> FollowBone;
    float BlobShadowSize = 1.0f;
    float DistanceScale = 2.0f;
    float Yoffset = 0.02f;
    engine::LayerMask GroundLayerMask = engine::LayerMask::everything();
    bool followTerrainRotation = true;
    float rayDist = 10.0f;

    void update() override;
};

}  // namespace kravok
