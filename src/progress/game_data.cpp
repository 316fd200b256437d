/*
 * Reads and writes two integer progress keys straight through the world's preferences store and
 * keeps no copy here, so a getter returns whatever the store holds now.
 */
#include "progress/game_data.h"

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

int read_with_default_one(engine::PreferencesStore& prefs, std::string_view key) {
    // Only an absent key becomes 1; a stored 0 or negative number is returned as it is.
    if (!prefs.has_key(key)) prefs.set_int(key, 1);
    return prefs.get_int(key);
}

}  // namespace

int game_data::get_level_no() {
    return read_with_default_one(engine::PreferencesStore::of(world()), pref::levels_unlocked);
}

void game_data::set_level_no(int value) {
    engine::PreferencesStore::of(world()).set_int(pref::levels_unlocked, value);
}

int game_data::get_ist_character_no() {
    return read_with_default_one(engine::PreferencesStore::of(world()), pref::character_sel_1);
}

void game_data::set_ist_character_no(int character_number) {
    engine::PreferencesStore::of(world()).set_int(pref::character_sel_1, character_number);
}

}  // namespace kravok
