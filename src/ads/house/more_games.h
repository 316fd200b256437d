#pragma once
// more_games: a group of more-games panels of which one shows at a time,
// the next one each time the group opens (the count is shared by every
// group and kept across scenes). A newly loaded group starts at its first.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class more_games : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> games_panels;
    static int counter;

    void on_enable() override { show_next(); }
    void start() override;

  private:
    void show_next();
};

}  // namespace kravok
