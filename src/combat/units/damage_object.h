#pragma once
// One attack: a plain record, shared by reference (std::shared_ptr) between
// the template that owns it and the attacker. The attacker writes
// `inflictor` into the very record it then passes to every target it hits,
// so targets can face it and push themselves away from it.
//
// The attack records of fighters and enemies come from their data files
// through kDamageObjectFields (see platform/core/tunables.h); the zeros
// below are not defaults.

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/tunables.h"

namespace kravok {

struct DamageObject {
    // Animator trigger that plays the attack; the fighter's chains skip an
    // attack whose trigger is empty.
    std::string animTrigger;
    int damage = 0;
    // The attacker returns to IDLE this long after the attack starts.
    float duration = 0;
    // Extra time after `duration` in which the same button continues the chain.
    float comboResetTime = 0;
    // Sound played at the target when the attack lands ("" plays nothing).
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;  // cannot be blocked
    bool isGroundAttack = false;   // reaches a unit lying on the ground
    // The hit box: CollSize x CollSize x the attacker's hitZRange, centred
    // collDistance in front of the attacker and collHeight above its origin.
    float CollSize = 0;
    float collDistance = 0;
    float collHeight = 0;
    engine::Ref<engine::GameObject> inflictor;

    DamageObject() = default;
    DamageObject(int damage_, engine::Ref<engine::GameObject> inflictor_)
        : damage(damage_), inflictor(std::move(inflictor_)) {}
};

using DamageObjectPtr = std::shared_ptr<DamageObject>;

// The trigger is checked against the unit's attack triggers by the reader
// of each file (kFighterAttackTriggers, kEnemyAttackTriggers).
inline constexpr engine::Field<DamageObject> kDamageObjectFields[] = {
    {"animTrigger", &DamageObject::animTrigger},
    {"damage", &DamageObject::damage, 0, 1000},
    {"duration", &DamageObject::duration, 0.05, 10},
    // Only chains continue: enemies leave it out.
    {"comboResetTime", &DamageObject::comboResetTime, 0, 10, engine::kOptional},
    {"hitSFX", &DamageObject::hitSFX, engine::kOptional},
    {"knockDown", &DamageObject::knockDown, engine::kOptional},
    {"slowMotionEffect", &DamageObject::slowMotionEffect, engine::kOptional},
    {"DefenceOverride", &DamageObject::DefenceOverride, engine::kOptional},
    {"isGroundAttack", &DamageObject::isGroundAttack, engine::kOptional},
    {"CollSize", &DamageObject::CollSize, 0, 10},
    {"collDistance", &DamageObject::collDistance, 0, 10},
    {"collHeight", &DamageObject::collHeight, 0, 10},
};

}  // namespace kravok
