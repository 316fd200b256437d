#pragma once
// The in-level buttons for what the store sells: an air strike (the
// aircraft flies over and every enemy of the fight dies) and a medic pack
// (the fighter's health full again, with the health pack's spark and
// sound). Each shows the stored count and is greyed at 0. A press during
// play takes one, in the same store transaction that counts the use;
// outside play, or when it would do nothing (a medic pack at full health, an
// air strike with no enemy standing or with a jet already on its way),
// nothing is taken. A press at 0 during play opens the in-level store
// instead (store1 with is_game_play), which freezes the fight while it is
// drawn; a clear layer over the level's screen keeps pointers from the
// buttons under it, and every purchase ("refresh_values") shows the new
// counts at once.

#include <string_view>

#include "menus/store/store1.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kravok {

class level_consumables : public engine::Component {
  public:
    engine::Ref<engine::Button> air_strike_button;
    engine::Ref<engine::Text> air_strike_count_text;
    engine::Ref<engine::Button> medic_pack_button;
    engine::Ref<engine::Text> medic_pack_count_text;
    // The aircraft (with an air_strike_movement).
    engine::Template aircraft;
    // The health pack's look and sound, played on the fighter.
    engine::Template medic_effect;
    std::string medic_sound = "HealthPickup";
    engine::Ref<store1> store;
    engine::Ref<engine::GameObject> store_blocker;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    // The blocker follows the store.
    void update() override;
    void use_air_strike();
    void use_medic_pack();
    // Counts and looks from the store.
    void refresh();

  private:
    bool playing() const;
    // Takes one of `count_key` and counts it under `used_key`; false at 0.
    bool take_one(std::string_view count_key, std::string_view used_key);
    // Some enemy would fall to a strike called now.
    bool strike_would_do_something() const;
    // Opens the store on `shelf` when `count_key` is at 0; true when it was.
    bool offer_store_when_out(std::string_view count_key, store1::Shelf shelf);
};

}  // namespace kravok
