#include "menus/levels/mission_sel_locking.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void mission_sel_locking::on_enable() {
    levels_unlocked = engine::PreferencesStore::of(world()).get_int(pref::levels_unlocked);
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
