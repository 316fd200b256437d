#pragma once
// Blinks some parts of an object, faster and faster, after a pause; used
// on things about to disappear (dropped items, debris).

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class FlickerEffect : public engine::Component {
  public:
    float pauzeBeforeStart = 1.3f;
    float flickerSpeedStart = 15.0f;
    float flickerSpeedEnd = 35.0f;
    float Duration = 2.0f;
    bool DestroyOnFinish = false;
    std::vector<engine::Ref<engine::GameObject>> GFX;

    void start() override;
    engine::Sequence FlickerCoroutine();
};

}  // namespace kravok
