#pragma once
// clip_size_controller: a row of pips showing the stored clip-size level
// of one fighter ("weapon_n_clipsize"), with the next level's price; the
// upgrade itself is the "clipsize" inventory row's. It redraws when it
// becomes active, and on "activate_blips" (the row's upgrade sends it).

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace kravok {

class clip_size_controller : public engine::Component {
  public:
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::Ref<engine::Text> upgrade_price_text;
    engine::Ref<engine::GameObject> upgrade_btn;
    // Pips 1 ...; entry 0 is not used.
    std::vector<engine::Ref<engine::GameObject>> blips;
    // Element k is the price of reaching level k.
    std::vector<int> upgrade_prices;
    std::string weapon_name;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void on_enable() override { activate_blips(); }

    void set_player_prefs();
    void activate_blips();
};

}  // namespace kravok
