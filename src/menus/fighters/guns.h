#pragma once
// guns: one fighter entry's panel shows its locked view (price and buy
// button) or its unlocked view (upgrades and play) from the stored
// "weapons_unlocked_n", every time the panel becomes active. Fighter 1 is
// unlocked from the start, every other fighter locked.

#include <string>

#include "platform/core/component.h"

namespace kravok {

class guns : public engine::Component {
  public:
    int this_weapon_no = 2;
    engine::Ref<engine::GameObject> locked_obj;
    engine::Ref<engine::GameObject> unlocked_obj;
    std::string weapon_string;

    void awake() override;
    void on_enable() override { activate_lock_unlock(); }

    void set_player_prefs();
    void activate_lock_unlock();
};

}  // namespace kravok
