#pragma once
// A moment of slow motion after a telling hit. The wait is measured in real
// time, so it ends although it slows game time; at its end the time scale
// returns to the settings' value (1 without settings) unless something else
// took time over meanwhile: a pause stays paused.

#include "platform/core/engine.h"

namespace kravok {

class CamSlowMotionDelay : public engine::Component {
  public:
    float slowMotionTimeScale = 0.2f;

    static void register_messages(engine::MessageTable& t);

    // A new call during a slow motion restarts the real-time wait.
    void StartSlowMotionDelay(float duration);
    engine::Sequence SlowMotionDelay(float duration);

    void on_disable() override;

    static constexpr const char* kSequenceName = "SlowMotionDelay";

  private:
    float settings_time_scale();
    void restore_time_scale();
    bool slowing_ = false;
};

}  // namespace kravok
