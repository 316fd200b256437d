/*
 * Runs the store screen as a loop over stored figures: the preferences hold the truth, and the
 * fields total_coins, total_medi_pack and total_air_strike_pack are copies that get_count_of_items
 * refreshes. awake fills in absent keys before start first reads them, and open_store refreshes
 * the copies before showing the screen. on_gui then draws from the copies and acts on presses as
 * it draws, so a press on a deal leads through draw_deals to a buy method, which either stores the
 * purchase or raises the prompt.
 */
#include "menus/store/store1.h"

#include <string>

#include "menus/store/purchase.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button_looks.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

// Writes only when the key is absent, not when its value is 0: a player who has used the last
// medic pack keeps 0 at the next awake and is not handed the starting 1 again.
void store_default_if_absent(engine::PreferencesStore& prefs, std::string_view key, int value) {
    if (!prefs.has_key(key)) prefs.set_int(key, value);
}

}  // namespace

void store1::awake() {
    is_store_selected = false;
    set_player_prefs();
}

void store1::set_player_prefs() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    store_default_if_absent(prefs, pref::total_coins, 0);
    store_default_if_absent(prefs, pref::air_strike_count, 1);
    store_default_if_absent(prefs, pref::medic_pack_count, 1);
    store_default_if_absent(prefs, pref::armour_selected, -1);
    store_default_if_absent(prefs, pref::armour_equipped, 0);
}

void store1::start() {
    armour_type_euiped = engine::PreferencesStore::of(world()).get_int(pref::armour_selected);
    get_count_of_items();
}

// Any code that changes the stored balance or counts has to call this before the screen shows the
// change, since drawing reads the fields and not the preferences.
void store1::get_count_of_items() {
    const engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    total_coins = prefs.get_int(pref::total_coins);
    total_medi_pack = prefs.get_int(pref::medic_pack_count);
    total_air_strike_pack = prefs.get_int(pref::air_strike_count);
    if (is_game_play) send_message("refresh_values");
}

void store1::open_store(Shelf first) {
    first_shelf_ = first;
    // Refreshed before the screen is marked open, so the first pass drawn already has the stored
    // figures.
    get_count_of_items();
    is_store_selected = true;
}

// A balance equal to the price is enough. With 900 coins, 2 packs owned and the deal of 3 for 800,
// it stores 100 coins and 5 packs; with 799 coins it only raises the prompt and stores nothing.
void store1::buy_medic_pack(int medic_count, int current_price) {
    get_count_of_items();
    if (total_coins < current_price) {
        show_not_enough_propmt = true;
        return;
    }
    store_purchase(engine::PreferencesStore::of(world()), total_coins - current_price,
                   {{std::string(pref::medic_pack_count), total_medi_pack + medic_count}});
    // Reads back what was stored, so the labels and tints drawn after this follow the new balance,
    // and inside a level the other components hear of it.
    get_count_of_items();
    tell_bought(medic_count, medic_noun);
}

// Takes the same path as buy_medic_pack. The parameter shares its name with the key
// pref::air_strike_count, and the qualifier alone tells them apart; the count already owned is
// total_air_strike_pack.
void store1::buy_air_strike_pack(int air_strike_count, int current_price) {
    get_count_of_items();
    if (total_coins < current_price) {
        show_not_enough_propmt = true;
        return;
    }
    store_purchase(
        engine::PreferencesStore::of(world()), total_coins - current_price,
        {{std::string(pref::air_strike_count), total_air_strike_pack + air_strike_count}});
    get_count_of_items();
    tell_bought(air_strike_count, air_strike_noun);
}

void store1::tell_bought(int count, const std::string& noun) {
    // Gives "+1 AIR STRIKE" but "+3 AIR STRIKES". The plural is a bare "S", so a noun set on the
    // component has to form its plural that way.
    bought_notice_ = "+" + std::to_string(count) + " " + noun + (count == 1 ? "" : "S");
    // A second purchase replaces the text and starts the time afresh; notices do not queue.
    bought_notice_until_ = world().time().realtime_since_startup() + bought_notice_seconds;
}

// The view points into bought_notice_, so it must not be kept past the next purchase. A notice
// told at 10.0 seconds with the default 1.5 is returned until just before 11.5.
std::string_view store1::bought_notice() const {
    if (world().time().realtime_since_startup() >= bought_notice_until_) return {};
    return bought_notice_;
}

void store1::close() {
    world().time().set_time_scale(1);
    is_store_selected = false;
}

void store1::on_gui() {
    if (!is_store_selected) return;
    engine::Gui* gui = engine::Gui::of(world());
    if (!gui) return;
    const engine::Vec2 layout{native_width, native_height};
    // The scope lasts to the end of on_gui, so draw_deals and draw_prompt also draw in layout
    // units; in a 1920 x 1080 window each rectangle comes out 1.5 times as large.
    engine::Gui::MatrixScope scope(*gui, gui->fit_to(layout));
    if (!called) {
        world().time().set_time_scale(0);
        called = true;
    }
    // Under the prompt the store stays in view, its buttons drawn as
    // pictures that cannot be pressed: the player sees the prompt belongs
    // to the store and that closing it goes back there.
    const bool pressable = !show_not_enough_propmt;
    gui->picture(gui->window_in(layout), store_bg);
    for (const Caption& c : captions) gui->label(c.rect, c.text, caption_style);
    if (balance_icon) gui->picture(balance_iconR, balance_icon);
    gui->label(total_coins_labelR, std::to_string(total_coins), balance_style);
    gui->label(medi_ownedR, owned_prefix + std::to_string(total_medi_pack), owned_style);
    gui->label(air_strike_ownedR, owned_prefix + std::to_string(total_air_strike_pack),
               owned_style);
    gui->label(bought_noticeR, bought_notice(), bought_notice_style);
    if (!is_game_play) {
        if (!pressable) {
            gui->box(play_btnR, play_btn);
        } else if (gui->button(play_btnR, "", play_btn)) {
            // Closing comes first, so whoever hears "start_play" finds time running and
            // is_store_selected already false. The rest of this pass is still drawn.
            close();
            send_message("start_play");
        }
    }
    if (!pressable) {
        gui->box(back_btnR, back_btn);
    } else if (gui->button(back_btnR, "", back_btn, engine::GuiButtonRole::Back)) {
        close();
    }
    draw_deals(pressable);
    // The flag is read again here instead of using pressable: a deal refused inside draw_deals a
    // moment ago brings the prompt up in this same pass, while the buttons turn into plain boxes
    // from the next one.
    if (show_not_enough_propmt) draw_prompt(*gui);
}

// Must be called from on_gui, which has checked that there is a Gui and set the matrix; the
// pointer is dereferenced here without a check.
void store1::draw_deals(bool pressable) {
    engine::Gui& gui = *engine::Gui::of(world());
    // A deal's tile with its count and price: a button, or only its look
    // while the prompt is up. One the balance does not cover wears the
    // disabled look, and a press still answers why it buys nothing.
    auto deal = [&](engine::Rect r, const engine::GuiStyle& style, int count, int price,
                    engine::GuiButtonRole role) {
        // The balance is read as each tile is drawn, so a purchase affects the tiles after it at
        // once: with 1300 coins, buying the 500 deal leaves 800, and the 800 tile stays normal
        // while the 1000 one is drawn disabled.
        const engine::Color tint =
            total_coins < price ? engine::button_look::kDisabled : engine::button_look::kNormal;
        // Tinting a copy leaves the component's own style unchanged for later passes.
        engine::GuiStyle tile = style;
        tile.tint = tint;
        bool pressed = false;
        if (pressable) {
            pressed = gui.button(r, "", tile, role);
        } else {
            gui.box(r, tile);
        }
        engine::GuiStyle words = deal_style;
        words.tint = tint;
        gui.label(r, "x" + std::to_string(count), words);
        words = price_style;
        words.tint = tint;
        gui.label(r, std::to_string(price), words);
        return pressed;
    };
    // The keys start on the first deal of the shelf the store was opened for.
    auto role = [&](Shelf shelf, int i) {
        // One tile of the six gets First: for Shelf::AirStrikes it is the i == 0 tile of the
        // second loop, and the medic row is all Normal.
        return shelf == first_shelf_ && i == 0 ? engine::GuiButtonRole::First
                                               : engine::GuiButtonRole::Normal;
    };
    for (int i = 0; i < kDeals; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (deal(medi_pack_screen_btnR[k], medi_pack_screen_btn[k], medi_pack_deal[k],
                 medi_prices[k], role(Shelf::MedicPacks, i)))
            buy_medic_pack(medi_pack_deal[k], medi_prices[k]);
    }
    for (int i = 0; i < kDeals; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (deal(air_strike_screen_btnR[k], air_strike_screen_btn[k], air_strike_pack_deal[k],
                 air_strike_prices[k], role(Shelf::AirStrikes, i)))
            buy_air_strike_pack(air_strike_pack_deal[k], air_strike_prices[k]);
    }
}

// Drawn last, so it lies over the store. Its OK takes the Back role while the store's own back
// button is only a box, so going back dismisses the prompt and leaves the store open.
void store1::draw_prompt(engine::Gui& gui) {
    gui.picture(gui.window_in({native_width, native_height}), not_coin_main_bg);
    gui.picture(not_coin_bgR, not_coin_bg);
    gui.label(prompt_textR, prompt_text, prompt_style);
    gui.label(prompt_hintR, prompt_hint, prompt_hint_style);
    if (gui.button(ok_btnR, ok_caption, ok_btn, engine::GuiButtonRole::Back))
        show_not_enough_propmt = false;
}

}  // namespace kravok
