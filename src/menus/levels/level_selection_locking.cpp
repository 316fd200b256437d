/*
 * Turns the stored level number and the mission chosen in main_menu_1 into open or locked looks
 * for the level buttons. Each time the panel is enabled, both inputs are read afresh, open_buttons
 * turns them into a count, and the buttons up to that count show as open.
 */
#include "menus/levels/level_selection_locking.h"

#include <algorithm>

#include "menus/hub/main_menu_1.h"
#include "menus/levels/mission_sel_locking.h"
#include "platform/core/game_object.h"
#include "progress/game_data.h"

namespace kravok {

// With 45 unlocked and 20 per mission, a is 2: mission 2 opens 45 % 20 = 5 buttons, mission 3
// none, and mission 1 gets 45, which covers all 20. The zero checks keep the division and the
// remainder defined.
int level_selection_locking::open_buttons(int unlocked, int mission, int per_mission) {
    const int a = per_mission == 0 ? 0 : unlocked / per_mission;
    if (a == mission) return per_mission == 0 ? unlocked : unlocked % per_mission;
    if (a < mission) return 0;
    return unlocked;  // past this mission: at least a mission's worth
}

void level_selection_locking::on_enable() {
    show_open_levels();
}

void level_selection_locking::show_open_levels() {
    levels_unlocked = game_data::Instance(world()).get_level_no();
    mission_selected = main_menu_1::mission_no;
    const int per_mission = mission_sel_locking::levels_in_mission;
    const int c = open_buttons(levels_unlocked, mission_selected, per_mission);
    // Starts at 1 because entry 0 is unused; the min keeps i inside the arrays if a mission holds
    // more levels than there are buttons.
    for (int i = 1; i <= std::min(per_mission, kButtons); ++i) {
        const bool open = c >= i;
        if (engine::GameObject* o = unlocked_levels[static_cast<std::size_t>(i)].get())
            o->set_active(open);
        if (engine::GameObject* o = locked_levels[static_cast<std::size_t>(i)].get())
            o->set_active(!open);
    }
}

}  // namespace kravok
