#include "combat/items/weapon.h"

#include <algorithm>

namespace kravok {

void Weapon::useWeapon() {
    timesToUse = std::clamp(timesToUse - 1, 0, 1000);
}

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
    // From the last use on, a hit sounds like the weapon breaking.
    if (timesToUse == 1 && damageObject) damageObject->hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
    engine::GameObject* hand = playerHandInstance.get();
    if (!WeaponEndState || !hand) return;
    hand->world().instantiate(WeaponEndState, hand->transform().position(),
                              engine::Quat::identity());
}

}  // namespace kravok
