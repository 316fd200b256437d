#pragma once
// The on-screen hand that tells the player to walk on once a wave is
// cleared: after delayBeforeStart it pulses in cycles of 1/speed seconds,
// with a sound at each start, until deactivated.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/math/curve.h"
#include "platform/ui/image.h"

namespace kravok {

class HandPointer : public engine::Component {
  public:
    engine::Ref<engine::Image> sprite;
    float speed = 0.8f;
    float delayBeforeStart = 1.0f;
    std::string sfx;
    // Opacity over one cycle (0 at its start, 1 at its end).
    engine::AnimationCurve alphaCurve;
    bool HandActive = false;
    float t = 0.0f;
    float startTime = 0.0f;

    void awake() override;
    void update() override;

    void ActivateHandPointer();
    void DeActivateHandPointer();
};

}  // namespace kravok
