#pragma once
// Gives hits weight: a short shake of the camera's local offset along three
// curves. Several shakes may run at once; each writes the offset, and the
// one that ends last leaves it at zero.

#include "platform/core/engine.h"
#include "platform/core/math/curve.h"

namespace kravok {

class CamShake : public engine::Component {
  public:
    engine::AnimationCurve camShakeY;
    engine::AnimationCurve camShakeX;
    engine::AnimationCurve camShakeZ;
    float multiplier = 1.0f;
    bool randomize = false;
    float time = 0.5f;

    static void register_messages(engine::MessageTable& t);

    void Shake(float intensity);
    int getRandomValue();
    engine::Sequence DoShake(float intensity);
};

}  // namespace kravok
