/*
 * Seeds a fighter's unlock flag when none is stored, then switches between two views by that flag.
 */
#include "menus/fighters/guns.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void guns::awake() {
    weapon_string = std::to_string(this_weapon_no);
    set_player_prefs();
}

void guns::set_player_prefs() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const std::string key = pref::weapons_unlocked(this_weapon_no);
    // An existing value is kept, so a bought fighter is not locked again.
    if (!prefs.has_key(key)) prefs.set_int(key, this_weapon_no == 1 ? 1 : 0);
}

// Any value but 0 counts as unlocked. A purchase shows up once the panel is hidden and shown
// again, since on_enable() calls this.
void guns::activate_lock_unlock() {
    const bool unlocked =
        engine::PreferencesStore::of(world()).get_int(pref::weapons_unlocked(this_weapon_no)) != 0;
    if (engine::GameObject* o = locked_obj.get()) o->set_active(!unlocked);
    if (engine::GameObject* o = unlocked_obj.get()) o->set_active(unlocked);
}

}  // namespace kravok
