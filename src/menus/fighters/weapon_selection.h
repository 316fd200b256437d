#pragma once
// weapon_selection: the controller of the panel "Weapon_Selection", where
// the player picks the fighter for the next level, buys locked fighters
// and starts the level. In this panel a fighter is a "weapon": entry n is
// fighter n's panel, its model on the stage, the selected character number
// in game_data and the n of the keys "weapons_unlocked_n" and "weapon_n_*".
//
// Browsing wraps around (after the last entry comes the first) and writes
// nothing; the choice reaches game_data when the player leaves forwards,
// buys the entry, or the panel is shown again.

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace kravok {

class characer_selection_env;

class weapon_selection : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Weapon_Selection";

    int total_weapons = 3;
    int current_weapon = 1;
    // Entry panels by entry number; entry 0 is not used.
    std::vector<engine::Ref<engine::GameObject>> guns;
    engine::Ref<engine::Text> total_coins_text;
    engine::Ref<engine::GameObject> not_enough_coinobj;  // may be absent
    engine::Ref<engine::GameObject> level_sel_panel;
    engine::Ref<engine::GameObject> loading_panel;
    // Looked up again on the object tagged "characters" whenever it is used.
    engine::Ref<characer_selection_env> charac_env;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;

    void show_total_coins();
    void activate_weapon();
    void set_game_data_values();
    void disable_all();
    void next_weapon_btn_click();
    void prev_weapon_btn_click();
    // Buys the current entry at the price `coins_req` shows.
    void buy_weapon(const engine::Text* coins_req);
    // Leaves forwards: the level scene "1" through the loading screen.
    void next_pressed();
    void back_pressed();
    // 1: next entry, 0: previous, anything else: nothing.
    void run_away_previous(int temp);
    // Answers to "make_character_enable" / "make_character_disable" from
    // panels opened over this one; the stage stays as it is under them.
    void make_character_enable() {}
    void make_character_disable() {}

  private:
    characer_selection_env* stage();
    void show_entry(int n, bool shown);
    void browse(int step);
};

}  // namespace kravok
