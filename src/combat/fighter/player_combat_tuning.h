#pragma once
// What a designer sets on PlayerCombat, read from the fighters file
// (assets/fighters.json) through kPlayerCombatFields. The attack chains are
// records of their own (kDamageObjectFields). The zeros are not defaults:
// every value comes from the file (see platform/core/tunables.h).

#include <string>

#include "platform/core/tunables.h"

namespace kravok {

struct PlayerCombatTuning {
    // Depth (z) of every hit box.
    float hitZRange = 0;
    bool blockAttacksFromBehind = false;
    // A queued step runs only if the step before it hit something.
    bool comboContinueOnHit = false;
    // Switching between punching and kicking restarts at the first step.
    bool resetComboChainOnChangeCombo = false;
    // When false, JUMPING joins HitableStates at start.
    bool invulnerableDuringJump = false;
    bool canTurnWhileDefending = false;
    float hitRecoveryTime = 0;
    // Hits sooner than this after the last one that landed are ignored.
    float hitThreshold = 0;
    // The push of a blocked blow.
    float hitKnockBackForce = 0;
    float GroundAttackDistance = 0;
    // Hits in a row (each within hitKnockDownResetTime seconds of the one
    // before) that knock the fighter down.
    int knockdownHitCount = 0;
    int hitKnockDownResetTime = 0;
    // Time on the ground before standing up, then the stand-up itself.
    float KnockdownTimeout = 0;
    float KnockdownUpForce = 0;
    // Horizontal launch speed of a knockdown.
    float KnockbackForce = 0;
    float KnockdownStandUpTime = 0;
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX;
};

inline constexpr engine::Field<PlayerCombatTuning> kPlayerCombatFields[] = {
    {"hitZRange", &PlayerCombatTuning::hitZRange, 0, 20},
    {"blockAttacksFromBehind", &PlayerCombatTuning::blockAttacksFromBehind},
    {"comboContinueOnHit", &PlayerCombatTuning::comboContinueOnHit},
    {"resetComboChainOnChangeCombo", &PlayerCombatTuning::resetComboChainOnChangeCombo},
    {"invulnerableDuringJump", &PlayerCombatTuning::invulnerableDuringJump},
    {"canTurnWhileDefending", &PlayerCombatTuning::canTurnWhileDefending},
    {"hitRecoveryTime", &PlayerCombatTuning::hitRecoveryTime, 0, 10},
    {"hitThreshold", &PlayerCombatTuning::hitThreshold, 0, 5},
    {"hitKnockBackForce", &PlayerCombatTuning::hitKnockBackForce, 0, 50},
    {"GroundAttackDistance", &PlayerCombatTuning::GroundAttackDistance, 0, 20},
    {"knockdownHitCount", &PlayerCombatTuning::knockdownHitCount, 1, 100},
    {"hitKnockDownResetTime", &PlayerCombatTuning::hitKnockDownResetTime, 0, 60},
    {"KnockdownTimeout", &PlayerCombatTuning::KnockdownTimeout, 0, 30},
    {"KnockdownUpForce", &PlayerCombatTuning::KnockdownUpForce, 0, 50},
    {"KnockbackForce", &PlayerCombatTuning::KnockbackForce, 0, 50},
    {"KnockdownStandUpTime", &PlayerCombatTuning::KnockdownStandUpTime, 0, 10},
    {"knockdownVoiceSFX", &PlayerCombatTuning::knockdownVoiceSFX},
    {"hitVoiceSFX", &PlayerCombatTuning::hitVoiceSFX},
    {"DeathVoiceSFX", &PlayerCombatTuning::DeathVoiceSFX},
    {"defenceHitSFX", &PlayerCombatTuning::defenceHitSFX},
};

}  // namespace kravok
