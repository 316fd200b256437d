#pragma once
// One attack: a plain record, shared by reference (std::shared_ptr) between
// the template that owns it and the attacker. The attacker writes
// `inflictor` into the very record it then passes to every target it hits,
// so targets can face it and push themselves away from it.

#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace kravok {

struct DamageObject {
    // Animator trigger that plays the attack; the fighter's chains skip an
    // attack whose trigger is empty.
    std::string animTrigger;
    int damage = 0;
    // The attacker returns to IDLE this long after the attack starts.
    float duration = 1.0f;
    // Extra time after `duration` in which the same button continues the chain.
    float comboResetTime = 0.5f;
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

}  // namespace kravok
