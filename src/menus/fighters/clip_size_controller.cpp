/*
 * Draws one fighter's clip-size level from the store and writes nothing but a starting level.
 * activate_blips() reads the key without a default of its own, so awake() has to seed it first.
 */
#include "menus/fighters/clip_size_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void clip_size_controller::register_messages(engine::MessageTable& t) {
    t.on("activate_blips", &clip_size_controller::activate_blips);
}

void clip_size_controller::awake() {
    weapon_name = std::to_string(weapon_number);
    set_player_prefs();
}

void clip_size_controller::set_player_prefs() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const std::string key = pref::weapon_clipsize(weapon_number);
    // Only a missing key is written, so a level already paid for survives the next start.
    if (!prefs.has_key(key)) prefs.set_int(key, initial_value);
}

void clip_size_controller::activate_blips() {
    const int level =
        engine::PreferencesStore::of(world()).get_int(pref::weapon_clipsize(weapon_number));
    for (std::size_t i = 1; i < blips.size(); ++i) {
        if (engine::GameObject* pip = blips[i].get()) pip->set_active(static_cast<int>(i) <= level);
    }
    // The second test keeps the index below in range. With final_value 3 and four prices, level 2
    // shows element 3; at level 3 the button goes and the label empties.
    const bool more = level < final_value && level + 1 < static_cast<int>(upgrade_prices.size());
    if (engine::GameObject* b = upgrade_btn.get()) b->set_active(more);
    if (engine::Text* t = upgrade_price_text.get())
        t->set_text(more ? std::to_string(upgrade_prices[static_cast<std::size_t>(level + 1)])
                         : std::string());
}

}  // namespace kravok
