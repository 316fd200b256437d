#pragma once
// A weapon lying in the level. It offers itself to the first fighter that
// comes within pickUpRange ("ItemInRange"), withdraws the offer when that
// fighter walks away ("ItemOutOfRange"), and on "OnPickup" hands its weapon
// record to the fighter and disappears.

#include <memory>
#include <string>
#include <vector>

#include "combat/items/weapon.h"
#include "platform/core/engine.h"

namespace kravok {

class WeaponPickup : public engine::Component {
  public:
    std::shared_ptr<Weapon> weapon = std::make_shared<Weapon>();
    std::string SFX;
    engine::Template pickupEffect;
    float pickUpRange = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> Players;
    engine::Ref<engine::GameObject> playerinRange;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void late_update() override;

    void OnPickup(engine::GameObject* player);
    void GiveWeaponToPlayer(engine::GameObject* player);
};

}  // namespace kravok
