/*
 * Reads the stored counts and writes the one chosen by `type` into the label. show() goes back to
 * the store on each call, so a changed count appears once show() runs again.
 */
#include "menus/store/show_values.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

// Fills all three count fields whatever the type is; later calls of show() refresh just the field
// of their own type.
void show_values::awake() {
    const auto& prefs = engine::PreferencesStore::of(world());
    coins_count = prefs.get_int(pref::total_coins);
    medic = prefs.get_int(pref::medic_pack_count);
    airstrike = prefs.get_int(pref::air_strike_count);
    show();
}

void show_values::show() {
    const auto& prefs = engine::PreferencesStore::of(world());
    int value = 0;
    switch (type) {
        case value_type::coins:
            value = coins_count = prefs.get_int(pref::total_coins);
            break;
        case value_type::medic:
            value = medic = prefs.get_int(pref::medic_pack_count);
            break;
        case value_type::airstrike:
            value = airstrike = prefs.get_int(pref::air_strike_count);
            break;
        case value_type::stars:
            // Stars come from the field, not from the store.
            value = total_str;
            break;
        default:
            engine::log_warning("select your type");
            // Returns before the label is touched, so an unknown type leaves its text as it was.
            return;
    }
    if (engine::Text* label = text.get()) label->set_text(std::to_string(value));
}

}  // namespace kravok
