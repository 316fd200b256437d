/*
 * Shows one stored upgrade level and sells the next one. fill_bar() does more than draw: it leaves
 * the price in the label and the level to be bought in next_invent_no, and upgrade_pressed() works
 * from these two. It therefore has to run after every change of the level, as it does on enabling
 * and after a purchase.
 */
#include "menus/fighters/inventory.h"

#include "menus/fighters/price_label.h"
#include "menus/fighters/weapon_selection.h"
#include "menus/store/purchase.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/image.h"
#include "progress/preference_keys.h"

namespace kravok {

void inventory::awake() {
    weapon_name = pref::weapon_attribute(weapon_number, inventory_name);
    set_player_prefs();
}

void inventory::set_player_prefs() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (!prefs.has_key(weapon_name)) prefs.set_int(weapon_name, initial_value);
}

void inventory::fill_bar() {
    const int level = engine::PreferencesStore::of(world()).get_int(weapon_name);
    if (engine::Image* bar = bar_image.get())
        bar->set_fill_amount(static_cast<float>(level) * kBarStep);
    if (engine::Text* t = effect_text.get()) t->set_text(effect.text(level, initial_value));
    // Element level + 1 must exist. With three prices, level 2 gives 3 < 3, so the button is
    // hidden, and if final_value is higher the gap is logged.
    const bool priced = level + 1 < static_cast<int>(upgrade_prices.size());
    if (level < final_value && !priced)
        engine::log_error(weapon_name + ": no price for level " + std::to_string(level + 1));
    const bool more = level < final_value && priced;
    if (engine::GameObject* b = upgrade_btn.get()) b->set_active(more);
    if (engine::Text* t = upgrade_price_text.get())
        t->set_text(more ? std::to_string(upgrade_prices[static_cast<std::size_t>(level + 1)])
                         : std::string());
    // At the top level this stays the current level, and the empty label makes read_price()
    // refuse, so a press buys nothing.
    next_invent_no = more ? level + 1 : level;
}

void inventory::upgrade_pressed() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const int coins = prefs.get_int(pref::total_coins);
    const std::optional<int> price = read_price(upgrade_price_text.get(), "upgrade_pressed");
    if (!price) return;
    if (coins < *price) {
        if (engine::GameObject* popup = not_enough_coinobj.get()) popup->set_active(true);
        return;
    }
    // The new balance and the new level go over in one call: 500 coins at a price of 200 pass on
    // 300.
    store_purchase(prefs, coins - *price, {{weapon_name, next_invent_no}});
    fill_bar();
    // Other displays of the same level on this row (the clip-size pips).
    game_object().send_message("activate_blips");
    engine::Transform& root = transform().root();
    // Only direct children of the root are searched, by name; a selection panel nested deeper
    // would keep showing the old coin total.
    for (engine::Transform* child : root.children()) {
        if (child->game_object().name() == weapon_selection::kObjectName)
            child->game_object().send_message("show_total_coins");
    }
}

}  // namespace kravok
