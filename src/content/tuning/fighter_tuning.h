#pragma once
// The numbers of the three fighter templates (assets/fighters.json): look,
// hit points, movement, the guard and knockdown values, and the attack
// records of each (punch and kick chains, jump kick, ground punch and
// kick). What is built from them lives in fighter_templates.cpp.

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

// The selection screens number fighters 1 to 3; the file has one entry each.
inline constexpr int kFighterCount = 3;

struct FighterTuning {
    std::string name;  // the template's name
    engine::Color color = engine::Color::hex(0x1c1c1c);
    float scale = 1;
    int MaxHp = 20;
    // Fields of PlayerMovement, with its defaults.
    float walkSpeed = 3.0f;
    float ZSpeed = 1.5f;
    float JumpForce = 8.0f;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;
    float rotationSpeed = 15.0f;
    float jumpRotationSpeed = 30.0f;
    float landRecoveryTime = 0.1f;
    std::string jumpUpVoice;
    std::string jumpLandVoice;
    // Fields of PlayerCombat, with its defaults.
    float hitZRange = 2.0f;
    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool canTurnWhileDefending = false;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0.6f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float KnockdownStandUpTime = 0.8f;
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX;
    // Records as the file gives them; each fighter instance gets copies,
    // since the fighter writes itself into the record it hits with.
    std::vector<kravok::DamageObject> PunchCombo;
    std::vector<kravok::DamageObject> KickCombo;
    kravok::DamageObject JumpKickData;
    kravok::DamageObject GroundPunchData;
    kravok::DamageObject GroundKickData;
};

// Parses the file's text: a list "fighters" of exactly three entries,
// fighter numbers 1, 2 and 3 in order. nullopt with a message naming
// `source`, the field and what was expected when it is malformed or out of
// range.
std::optional<std::vector<FighterTuning>> parse_fighter_tuning(std::string_view text,
                                                               const std::string& source,
                                                               std::string* error);

// The shipped numbers, used when the file is missing or broken.
std::vector<FighterTuning> default_fighter_tuning();

// The tuning from the asset folder, read once per world; a missing or
// broken file is logged and the built-in numbers are used instead.
std::shared_ptr<const std::vector<FighterTuning>> load_fighter_tuning(engine::World& world);

}  // namespace content
