#pragma once
// Blinks a button's label for a moment when it is pressed.

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace kravok {

class ButtonFlicker : public engine::Component {
  public:
    engine::Ref<engine::Text> buttonText;
    float flickerSpeed = 40;
    float flickerDuration = 1.0f;

    void on_disable() override;

    void StartButtonFlicker();
    engine::Sequence Flicker();
};

}  // namespace kravok
