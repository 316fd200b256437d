#pragma once
// store: the store's bare twin, which keeps only the store's start-up: the
// balance written as 0 when still absent and cached, and inside a level
// "refresh_values" to the components of its object.

#include "platform/core/component.h"

namespace kravok {

class store : public engine::Component {
  public:
    bool is_store_selected = false;
    bool is_game_play = false;
    int total_coins = 0;
    int armour_type_euiped = -1;
    int medic_kit_count = 0;
    int air_strike_count = 0;

    void awake() override;
    void start() override;

    void get_count_of_items();
    void set_count_ingame(int medic_kit_value, int air_strike_value) {
        medic_kit_count = medic_kit_value;
        air_strike_count = air_strike_value;
    }
    void make_game_play_false() { is_game_play = false; }
};

}  // namespace kravok
