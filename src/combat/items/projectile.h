#pragma once
// A thrown or fired object. It flies along x at `speed` in `direction`,
// passes through everything but enemies, and hits the first enemy it meets
// through the damage interface.

#include <memory>

#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "platform/core/engine.h"

namespace kravok {

class Projectile : public engine::Component {
  public:
    float speed = 10.0f;
    // Only Left (+x) and Right (-x) make sense here.
    DIRECTION direction = DIRECTION::Left;
    bool destroyOnHit = false;
    engine::Template EffectOnSpawn;
    std::shared_ptr<DamageObject> damage = std::make_shared<DamageObject>();

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;

    void SetDamage(std::shared_ptr<DamageObject> d);
};

}  // namespace kravok
