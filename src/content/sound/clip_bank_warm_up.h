#pragma once
// Makes the run's synthesised sounds while the boot's progress bar shows,
// so the first level a player opens does not stop for them: the bank is a
// frame's worth of work or more, and made on first use it would land in
// the frame the level scene is built. It waits for the boot screen to be
// on screen first, then does its one job and goes.

#include "platform/core/engine.h"

namespace content {

class ClipBankWarmUp : public engine::Component {
  public:
    // Frames the boot screen shows before the sounds are made.
    static constexpr int kFramesBefore = 2;

    void update() override;

  private:
    int frames_seen_ = 0;
};

}  // namespace content
