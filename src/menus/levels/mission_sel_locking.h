#pragma once
// mission_sel_locking: the open or locked look of the three mission
// buttons, from the stored "levels_unlocked" (0 when absent), every time
// its panel becomes active. Missions hold 20 levels each; mission i is open
// once "levels_unlocked" / 20 reaches i.

#include <array>

#include "platform/core/component.h"

namespace kravok {

class mission_sel_locking : public engine::Component {
  public:
    static constexpr int kMissions = 3;
    // Levels per mission; level selection uses it too.
    static int levels_in_mission;

    int levels_unlocked = 1;
    std::array<engine::Ref<engine::GameObject>, kMissions> mission_locked;
    std::array<engine::Ref<engine::GameObject>, kMissions> mission_unlocked;

    void on_enable() override;
};

}  // namespace kravok
