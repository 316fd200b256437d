#pragma once
// The contract between the combat code and the unit animation content: the
// parameters the logic sets on unit animators, the animation events unit
// clips may call, and the attack triggers the stickman controllers offer
// for attack records. This is the one list; the content check at load
// (animation_content_check.h) holds every controller to it.

#include <span>
#include <string_view>

#include "platform/anim/controller.h"

namespace kravok {

struct AnimatorParameterName {
    std::string_view name;
    engine::ParameterType type;
};

using engine::ParameterType;

// Set on the fighter's animator by movement, combat and the level outcome
// ("win"). "Death" is a bool here and a trigger on enemies.
inline constexpr AnimatorParameterName kFighterAnimatorParameters[] = {
    {"Pickup", ParameterType::Trigger},
    {"Hit1", ParameterType::Trigger},
    {"Hit2", ParameterType::Trigger},
    {"KnockDown_Up", ParameterType::Trigger},
    {"KnockDown_Down", ParameterType::Trigger},
    {"KnockDown_End", ParameterType::Trigger},
    {"StandUp", ParameterType::Trigger},
    {"JumpUp", ParameterType::Trigger},
    {"Defend", ParameterType::Bool},
    {"JumpInProgress", ParameterType::Bool},
    {"JumpKickActive", ParameterType::Bool},
    {"isGrounded", ParameterType::Bool},
    {"Falling", ParameterType::Bool},
    {"Death", ParameterType::Bool},
    {"MovementSpeed", ParameterType::Float},
    {"win", ParameterType::Bool},
};

// Set on every enemy's animator by its actions and AI. "MovementSpeed" is
// signed: negative while backing off.
inline constexpr AnimatorParameterName kEnemyAnimatorParameters[] = {
    {"Idle", ParameterType::Trigger},          {"Hit1", ParameterType::Trigger},
    {"Hit2", ParameterType::Trigger},          {"Defend", ParameterType::Trigger},
    {"KnockDown_Up", ParameterType::Trigger},  {"KnockDown_Down", ParameterType::Trigger},
    {"KnockDown_End", ParameterType::Trigger}, {"StandUp", ParameterType::Trigger},
    {"GroundHit", ParameterType::Trigger},     {"Death", ParameterType::Trigger},
    {"isDead", ParameterType::Bool},           {"MovementSpeed", ParameterType::Float},
};

// The attack triggers of the stickman controllers, for the animTrigger of
// attack records: the punch and kick chains, the jump kick, the ground
// attacks and the two weapon moves (a swing, and a throw that fires a
// projectile from the hand).
inline constexpr std::string_view kFighterAttackTriggers[] = {
    "Punch1",   "Punch2",      "Punch3",     "Kick1",       "Kick2",       "Kick3",
    "JumpKick", "GroundPunch", "GroundKick", "WeaponSwing", "WeaponThrow",
};
inline constexpr std::string_view kEnemyAttackTriggers[] = {"Attack1", "Attack2", "Attack3"};

// The animation state whose hit frames make a show of it in the showcase scene.
inline constexpr std::string_view kShowcaseHitState = "gp";

enum class EventArgument { None, String, Float };

struct AnimationEventName {
    std::string_view name;
    EventArgument argument;
};

// The operations the unit animator bridge offers to clips.
inline constexpr AnimationEventName kUnitAnimationEvents[] = {
    {"Check4Hit", EventArgument::None},         {"Ready", EventArgument::None},
    {"PlaySFX", EventArgument::String},         {"CamShake", EventArgument::Float},
    {"SpawnProjectile", EventArgument::String}, {"ShowIngamePanel", EventArgument::None},
};

}  // namespace kravok
