#pragma once
// A health pack lying in the level: the first frame a fighter stands
// within pickUpRange it gives RestoreHP hit points and is used up.

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class HealthPickup : public engine::Component {
  public:
    int RestoreHP = 1;
    std::string pickupSFX;
    engine::Template pickupEffect;
    float pickUpRange = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> Players;

    void start() override;
    void late_update() override;

    void AddHealthToPlayer(engine::GameObject* player);
};

}  // namespace kravok
