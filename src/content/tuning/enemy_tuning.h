#pragma once
// The numbers of the three enemy templates (assets/enemies.json): colour,
// size, speeds, distances, timings, blocking and the attack list of each.
// What is built from them lives in enemy_templates.cpp.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/units/damage_object.h"
#include "platform/core/math/color.h"

namespace engine {
class World;
}

namespace content {

struct EnemyTuning {
    std::string name;  // the template's name
    engine::Color color = engine::Color::hex(0x5a1c1a);
    float scale = 1;
    // Fields of EnemyActions, with its defaults.
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.0f;
    float midRangeDistance = 3.0f;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1.0f;
    float sightDistance = 10.0f;
    float attackInterval = 1.2f;
    float rotationSpeed = 15.0f;
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    float hitZRange = 2.0f;
    float defendChance = 0;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    float lookaheadDistance = 0.3f;
    float KnockdownTimeout = 0.8f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float zSpreadMultiplier = 2.0f;
    bool PickRandomAttack = false;
    // Records as the file gives them; each enemy gets its own copies, since
    // an attacker writes itself into the record it hits with.
    std::vector<kravok::DamageObject> attacks;
};

// Parses the file's text; nullopt with a message naming `source`, the field
// and what was expected when it is malformed or out of range.
std::optional<std::vector<EnemyTuning>> parse_enemy_tuning(std::string_view text,
                                                           const std::string& source,
                                                           std::string* error);

// The shipped numbers, used when the file is missing or broken.
std::vector<EnemyTuning> default_enemy_tuning();

// The tuning from the asset folder, read once per world; a missing or
// broken file is logged and the built-in numbers are used instead.
std::shared_ptr<const std::vector<EnemyTuning>> load_enemy_tuning(engine::World& world);

}  // namespace content
