#pragma once
// The level clock. It counts scaled seconds from the level scene's load
// (so the walk-in counts, and a start panel, a pause or the help do not)
// into the in-level screen's time_remain, which despite its name holds
// the time taken, and stops when the level ends.

#include "platform/core/engine.h"

namespace kravok {

class IngameGui;

class time_controller : public engine::Component {
  public:
    float init_time = 0;
    engine::Ref<IngameGui> gui_script;

    void start() override;
    void update() override;
};

}  // namespace kravok
