#pragma once
// Removes its object LifeTime seconds after it starts (effects, debris,
// one-shot sound objects).

#include "platform/core/engine.h"

namespace kravok {

class TimeToLive : public engine::Component {
  public:
    float LifeTime = 1.0f;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void DestroyGO();
};

}  // namespace kravok
