#pragma once
// inventory: one upgrade row of a fighter entry ("power", "speed",
// "health", "clipsize"): a stepped bar (five levels fill it), the price of
// the next level and the upgrade button, and beside them what the stored
// level does in a fight. The level is stored under "weapon_n_<name>"; the
// upgrade pays the price the label shows.

#include <string>
#include <vector>

#include "menus/fighters/upgrade_effect.h"
#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace engine {
class Image;
}

namespace kravok {

class inventory : public engine::Component {
  public:
    // A bar level is this share of the bar.
    static constexpr float kBarStep = 0.2f;

    std::string inventory_name;
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::Ref<engine::Text> upgrade_price_text;
    engine::Ref<engine::GameObject> upgrade_btn;
    engine::Ref<engine::GameObject> not_enough_coinobj;  // may be absent
    engine::Ref<engine::Image> bar_image;
    // Element k is the price of reaching level k.
    std::vector<int> upgrade_prices;
    std::string weapon_name;
    int next_invent_no = 0;
    // What the level does in a fight, shown in `effect_text` (both optional).
    UpgradeEffect effect;
    engine::Ref<engine::Text> effect_text;

    void awake() override;
    void on_enable() override { fill_bar(); }

    void set_player_prefs();
    void fill_bar();
    void upgrade_pressed();
};

}  // namespace kravok
