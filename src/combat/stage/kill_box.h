#pragma once
// A trigger volume under the stage: whatever falls in is deleted; with the
// flags set, a fighter or an enemy falling in restarts the level.

#include "platform/core/engine.h"

namespace kravok {

class KillBox : public engine::Component {
  public:
    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

    void on_trigger_enter(engine::Collider& other) override;
    engine::Sequence RestartLevel();
};

}  // namespace kravok
