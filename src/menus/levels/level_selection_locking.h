#pragma once
// level_selection_locking: the open or locked look of the 20 level buttons
// of the mission shown (main_menu_1::mission_no), recomputed from the
// store every time its panel becomes active. Button i of mission m stands
// for level 20 m + i; it is open when that level may be started.

#include <array>

#include "platform/core/component.h"

namespace kravok {

class level_selection_locking : public engine::Component {
  public:
    static constexpr int kButtons = 20;

    int mission_selected = 0;
    int levels_unlocked = 1;
    // Indexed 1 .. 20 by button; entry 0 is not used.
    std::array<engine::Ref<engine::GameObject>, kButtons + 1> unlocked_levels;
    std::array<engine::Ref<engine::GameObject>, kButtons + 1> locked_levels;

    void on_enable() override;
    // Shows the open and locked buttons of the mission shown now (as its
    // panel does when it becomes active; again when another is chosen).
    void show_open_levels();

    // How many of mission m's buttons are open when `unlocked` levels may
    // be started, `per_mission` levels to a mission: all of them for a
    // mission the player is past, none for one not reached yet.
    static int open_buttons(int unlocked, int mission, int per_mission);
};

}  // namespace kravok
