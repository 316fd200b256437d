#pragma once
// Puts the player's coin balance into the run's summary (world.report()),
// so a headless run says how much it holds when it ends. A service: the
// content installs it with the game.

#include <optional>

#include "platform/core/service.h"

namespace kravok {

class ProgressReport : public engine::Service {
  public:
    void end_frame(engine::World& world) override;

  private:
    std::optional<int> reported_;
};

}  // namespace kravok
