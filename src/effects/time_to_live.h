#pragma once
// Removes its object LifeTime seconds after it starts (effects, debris,
// one-shot sound objects). Given `spares`, it hides the object and puts it
// with them instead, and each time the object is shown again it lives
// LifeTime once more (see spare_objects.h).

#include <memory>

#include "effects/spare_objects.h"
#include "platform/core/engine.h"

namespace kravok {

class TimeToLive : public engine::Component {
  public:
    float LifeTime = 1.0f;
    std::shared_ptr<SpareObjects> spares;

    static void register_messages(engine::MessageTable& t);

    // Hides it with the spares, unshown, as soon as it is awake (now, or
    // at the end of the build it was made in).
    void keep_as_spare();

    void awake() override;
    void on_enable() override;
    void start() override;
    void DestroyGO();

  private:
    bool awake_ = false;
    bool spare_when_awake_ = false;
    bool kept_ = false;  // hidden with the spares
};

}  // namespace kravok
