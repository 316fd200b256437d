/*
 * Seeds a missing coin balance in awake, so that start reads a stored figure, then caches that
 * balance and the armour choice; a balance already stored is left alone, and listeners are told
 * only when is_game_play is set.
 */
#include "menus/store/store.h"

#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void store::awake() {
    is_store_selected = false;
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (!prefs.has_key(pref::total_coins)) prefs.set_int(pref::total_coins, 0);
}

void store::start() {
    armour_type_euiped = engine::PreferencesStore::of(world()).get_int(pref::armour_selected);
    get_count_of_items();
}

void store::get_count_of_items() {
    total_coins = engine::PreferencesStore::of(world()).get_int(pref::total_coins);
    if (is_game_play) send_message("refresh_values");
}

}  // namespace kravok
