/*
 * Shows each mission button as open or locked from the stored level count whenever the panel is
 * enabled, and defines the shared mission size that level selection reads.
 */
#include "menus/levels/mission_sel_locking.h"

#include "platform/core/game_object.h"
#include "platform/core/shared_state.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run (see platform/core/shared_state.h).
decltype(mission_sel_locking::levels_in_mission) mission_sel_locking::levels_in_mission;
// The static has no initializer of its own; its value of 20 comes from this reset.
static const engine::SharedStateReset mission_sel_locking_shared_state([] {
    mission_sel_locking::levels_in_mission = 20;
});

void mission_sel_locking::on_enable() {
    levels_unlocked = engine::PreferencesStore::of(world()).get_int(pref::levels_unlocked);
    // Integer division: 19 gives 0, so just mission 0 is open; 45 gives 2, so missions 0 to 2 are.
    const int k = levels_unlocked / 20;
    for (int i = 0; i < kMissions; ++i) {
        const bool open = k >= i;
        if (engine::GameObject* o = mission_unlocked[static_cast<std::size_t>(i)].get())
            o->set_active(open);
        if (engine::GameObject* o = mission_locked[static_cast<std::size_t>(i)].get())
            o->set_active(!open);
    }
}

}  // namespace kravok
