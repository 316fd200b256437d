#pragma once
// A prop that attacks can hit (a crate, a barrel): every hit leaves a
// broken version, may drop an item, and with destroyOnHit removes the prop.
// It moves itself to the layer "DestroyableObject", which hit tests look at.

#include <string>

#include "combat/units/damage_object.h"
#include "combat/units/i_damagable.h"
#include "platform/core/engine.h"

namespace kravok {

class BreakableObject : public engine::Component, public IDamagable {
  public:
    std::string hitSFX;
    engine::Template destroyedGO;
    bool orientToImpactDir = false;
    engine::Template spawnItem;
    // Percent chance of a drop per hit.
    float spawnChance = 100.0f;
    bool destroyOnHit = false;

    void start() override;
    void Hit(DamageObject& d) override;
};

}  // namespace kravok
