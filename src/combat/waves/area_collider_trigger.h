#pragma once
// Put at run time on a cleared wave's area: the fighter walking into it
// starts the next wave, once, and the area object goes away.

#include "platform/core/engine.h"

namespace kravok {

class EnemyWaveSystem;

class AreaColliderTrigger : public engine::Component {
  public:
    engine::Ref<kravok::EnemyWaveSystem> EnemyWaveSystem;

    void on_trigger_enter(engine::Collider& other) override;

  private:
    bool fired_ = false;
};

}  // namespace kravok
