/*
 * Runs the fighter selection around one number, current_weapon, which names the entry panel shown
 * and the model on the stage. Enabling the panel loads it from game_data by way of
 * activate_weapon(); browsing changes it only here; buying and going on write it back. Panels and
 * models are switched together, and a missing stage is tolerated throughout. Prices and coins are
 * read at the moment of purchase, not kept.
 */
#include "menus/fighters/weapon_selection.h"

#include "menus/audio/click.h"
#include "menus/fighters/price_label.h"
#include "menus/stage/characer_selection_env.h"
#include "menus/store/purchase.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"

namespace kravok {

void weapon_selection::register_messages(engine::MessageTable& t) {
    t.on("show_total_coins", &weapon_selection::show_total_coins);
    t.on("make_character_enable", &weapon_selection::make_character_enable);
    t.on("make_character_disable", &weapon_selection::make_character_disable);
    t.on("next_weapon_btn_click", &weapon_selection::next_weapon_btn_click);
    t.on("prev_weapon_btn_click", &weapon_selection::prev_weapon_btn_click);
    t.on("run_away_previous", &weapon_selection::run_away_previous);
}

// The order matters: activate_weapon() sets current_weapon from the stored selection, and
// set_game_data_values() then writes it back. The other way round, an old current_weapon would
// overwrite the selection. For an invalid selection the pair stores fighter 1 in its place.
void weapon_selection::on_enable() {
    show_total_coins();
    activate_weapon();
    set_game_data_values();
}

characer_selection_env* weapon_selection::stage() {
    charac_env = characer_selection_env::find(world());
    return charac_env.get();
}

void weapon_selection::show_entry(int n, bool shown) {
    // Entry 0 and numbers past the list are ignored, so callers need no range check of their own.
    if (n < 1 || n >= static_cast<int>(guns.size())) return;
    if (engine::GameObject* panel = guns[static_cast<std::size_t>(n)].get())
        panel->set_active(shown);
}

void weapon_selection::show_total_coins() {
    if (engine::Text* t = total_coins_text.get())
        t->set_text(
            std::to_string(engine::PreferencesStore::of(world()).get_int(pref::total_coins)));
}

void weapon_selection::activate_weapon() {
    characer_selection_env* env = stage();
    const int selected = game_data::Instance(world()).get_ist_character_no();
    // The unused entry 0 is taken off: four elements mean entries 1 to 3. An empty list gives -1,
    // so the selection counts as invalid and the loops do nothing.
    const int entries = static_cast<int>(guns.size()) - 1;
    if (selected < 1 || selected > entries) {
        // A stale or damaged selection still shows a fighter.
        engine::log_warning("guns number is wrongly selected");
        for (int i = 1; i <= entries; ++i) show_entry(i, i == 1);
        if (env) env->make_charater_on(1);
        current_weapon = 1;
        return;
    }
    for (int i = 1; i <= entries; ++i) {
        show_entry(i, i == selected);
        if (i == selected && env) env->make_charater_on(i);
    }
    current_weapon = selected;
}

void weapon_selection::set_game_data_values() {
    game_data::Instance(world()).set_ist_character_no(current_weapon);
}

void weapon_selection::disable_all() {
    for (int i = 1; i < static_cast<int>(guns.size()); ++i) show_entry(i, false);
}

// The old panel is hidden before the number changes, since show_entry() finds it by that number.
// The step is expected to be 1 or -1.
void weapon_selection::browse(int step) {
    send_click(world());
    characer_selection_env* env = stage();
    show_entry(current_weapon, false);
    current_weapon += step;
    // With three fighters, 3 + 1 = 4 becomes 1, and 1 - 1 = 0 becomes 3.
    if (current_weapon > total_weapons) current_weapon = 1;
    if (current_weapon <= 0) current_weapon = total_weapons;
    show_entry(current_weapon, true);
    if (env) env->make_charater_on(current_weapon);
}

void weapon_selection::next_weapon_btn_click() {
    browse(1);
}

void weapon_selection::prev_weapon_btn_click() {
    browse(-1);
}

void weapon_selection::buy_weapon(const engine::Text* coins_req) {
    characer_selection_env* env = stage();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const int coins = prefs.get_int(pref::total_coins);
    const std::optional<int> price = read_price(coins_req, "buy_weapon");
    // An unreadable price takes neither branch: no purchase and no popup, just the click. Having
    // exactly the price is enough.
    if (price && coins >= *price) {
        store_purchase(prefs, coins - *price, {{pref::weapons_unlocked(current_weapon), 1}});
        // activate_weapon() reads the selection from game_data, so the bought fighter must be
        // written there first; otherwise the panel would jump back to the earlier selection.
        game_data::Instance(world()).set_ist_character_no(current_weapon);
        // Hidden and shown again, the entry's lock view and bars redraw.
        disable_all();
        activate_weapon();
        show_total_coins();
    } else if (price) {
        if (engine::GameObject* popup = not_enough_coinobj.get()) {
            popup->set_active(true);
            if (env) env->make_charater_on(current_weapon);
        }
    }
    send_click(world());
}

// The choice is written before anything closes, so it is in game_data by the time the loading
// panel is told which scene to load. The loading panel is switched on before it gets that message.
void weapon_selection::next_pressed() {
    characer_selection_env* env = stage();
    set_game_data_values();
    game_object().set_active(false);
    if (env) env->make_allcharater_off();
    if (engine::GameObject* panel = loading_panel.get()) {
        panel->set_active(true);
        panel->send_message("start_loading", std::string(scene::level), engine::Receiver::Required);
    }
}

// The browsed entry is not written here, so the next on_enable() comes back to the selection
// game_data still holds.
void weapon_selection::back_pressed() {
    send_click(world());
    game_object().set_active(false);
    if (engine::GameObject* panel = level_sel_panel.get()) panel->set_active(true);
    if (characer_selection_env* env = stage()) env->make_allcharater_off();
}

void weapon_selection::run_away_previous(int temp) {
    if (temp == 1) next_weapon_btn_click();
    if (temp == 0) prev_weapon_btn_click();
}

}  // namespace kravok
