#pragma once
// The record of a weapon: what the pickup lying in the level hands to the
// fighter and what the fighter's combat wears down and finally breaks.
// Shared by reference (std::shared_ptr<Weapon>): the pickup hands over its
// own record, the fighter keeps it as its current weapon, and the record
// outlives the pickup object that carried it.

#include <memory>
#include <string>

#include "combat/items/degeneratetype.h"
#include "combat/units/damage_object.h"
#include "platform/core/engine.h"

namespace kravok {

struct Weapon {
    std::string weaponName;
    // The model to hold. On pickup the fighter creates it as a child of its
    // hand bone and keeps the instance in playerHandInstance, so that the
    // weapon can be removed and its debris placed later.
    engine::Template playerHandPrefab;
    engine::Ref<engine::GameObject> playerHandInstance;
    // Debris created where the weapon breaks.
    engine::Template WeaponEndState;
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    // The weapon's attack; its inflictor becomes the fighter on pickup.
    std::shared_ptr<DamageObject> damageObject = std::make_shared<DamageObject>();
    std::string useSound;
    // Replaces the attack's hit sound for the last use.
    std::string breakSound;

    // One use less, never below 0 (nor above 1000).
    void useWeapon();
    // The fighter's hit test found something with this weapon.
    void onHitSomething();
    // Creates the debris at the hand instance, when there is both.
    void BreakWeapon();
};

}  // namespace kravok
