#pragma once
// What a designer sets on an enemy's EnemyActions, read from the enemies
// file (assets/enemies.json) through kEnemyActionsFields. The attacks are
// records of their own (kDamageObjectFields). The zeros are not defaults:
// every value comes from the file (see platform/core/tunables.h).

#include "platform/core/tunables.h"

namespace kravok {

struct EnemyActionsTuning {
    // true: each attack is a random entry; false: the entries in turn.
    bool PickRandomAttack = false;
    // Depth of the attack hit box, and twice the depth tolerance for being
    // in attack range.
    float hitZRange = 0;
    // Percent (0-100) of incoming hits that are blocked.
    float defendChance = 0;
    float hitRecoveryTime = 0;
    float standUpTime = 0;
    // Adds ATTACK to defendableStates at start.
    bool canDefendDuringAttack = false;
    // false: no attack starts while the target's jump is in progress.
    bool AttackPlayerAirborne = false;
    float attackRangeDistance = 0;
    float closeRangeDistance = 0;
    float midRangeDistance = 0;
    float farRangeDistance = 0;
    // Dead band when keeping a distance (see WalkTo).
    float RangeMarging = 0;
    float walkSpeed = 0;
    float walkBackwardSpeed = 0;
    float sightDistance = 0;
    float attackInterval = 0;
    // Radians per second, in LookAtTarget.
    float rotationSpeed = 0;
    // How far ahead walls and cliffs are probed.
    float lookaheadDistance = 0;
    bool ignoreCliffs = false;
    // Time on the ground before standing up.
    float KnockdownTimeout = 0;
    float KnockdownUpForce = 0;
    // Horizontal launch speed of a knockdown, and the push of a normal hit.
    float KnockbackForce = 0;
    // How far apart in depth a group's approach points fan out.
    float zSpreadMultiplier = 0;
};

inline constexpr engine::Field<EnemyActionsTuning> kEnemyActionsFields[] = {
    {"PickRandomAttack", &EnemyActionsTuning::PickRandomAttack},
    {"hitZRange", &EnemyActionsTuning::hitZRange, 0, 20},
    {"defendChance", &EnemyActionsTuning::defendChance, 0, 100},
    {"hitRecoveryTime", &EnemyActionsTuning::hitRecoveryTime, 0, 10},
    {"standUpTime", &EnemyActionsTuning::standUpTime, 0, 10},
    {"canDefendDuringAttack", &EnemyActionsTuning::canDefendDuringAttack},
    {"AttackPlayerAirborne", &EnemyActionsTuning::AttackPlayerAirborne},
    {"attackRangeDistance", &EnemyActionsTuning::attackRangeDistance, 0, 20},
    {"closeRangeDistance", &EnemyActionsTuning::closeRangeDistance, 0, 50},
    {"midRangeDistance", &EnemyActionsTuning::midRangeDistance, 0, 50},
    {"farRangeDistance", &EnemyActionsTuning::farRangeDistance, 0, 50},
    {"RangeMarging", &EnemyActionsTuning::RangeMarging, 0, 20},
    {"walkSpeed", &EnemyActionsTuning::walkSpeed, 0, 20},
    {"walkBackwardSpeed", &EnemyActionsTuning::walkBackwardSpeed, 0, 20},
    {"sightDistance", &EnemyActionsTuning::sightDistance, 0, 500},
    {"attackInterval", &EnemyActionsTuning::attackInterval, 0, 60},
    {"rotationSpeed", &EnemyActionsTuning::rotationSpeed, 0, 100},
    {"lookaheadDistance", &EnemyActionsTuning::lookaheadDistance, 0, 5},
    {"ignoreCliffs", &EnemyActionsTuning::ignoreCliffs, engine::kOptional},
    {"KnockdownTimeout", &EnemyActionsTuning::KnockdownTimeout, 0, 30},
    {"KnockdownUpForce", &EnemyActionsTuning::KnockdownUpForce, 0, 50},
    {"KnockbackForce", &EnemyActionsTuning::KnockbackForce, 0, 50},
    {"zSpreadMultiplier", &EnemyActionsTuning::zSpreadMultiplier, 0, 10},
};

}  // namespace kravok
