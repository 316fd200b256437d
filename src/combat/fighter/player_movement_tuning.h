#pragma once
// What a designer sets on PlayerMovement, read from the fighters file
// (assets/fighters.json) through kPlayerMovementFields. The zeros are not
// defaults: every value comes from the file (see platform/core/tunables.h).

#include <string>

#include "platform/core/tunables.h"

namespace kravok {

struct PlayerMovementTuning {
    float walkSpeed = 0;
    float ZSpeed = 0;
    float JumpForce = 0;
    // Jumps may also move in depth (off: a jump keeps its depth).
    bool AllowDepthJumping = false;
    float AirAcceleration = 0;
    float AirMaxSpeed = 0;
    float rotationSpeed = 0;      // radians per second, on the ground
    float jumpRotationSpeed = 0;  // radians per second, in the air
    // How far ahead of the fighter the wall probe looks.
    float lookAheadDistance = 0;
    float landRecoveryTime = 0;
    std::string jumpUpVoice;
    std::string jumpLandVoice;
};

inline constexpr engine::Field<PlayerMovementTuning> kPlayerMovementFields[] = {
    {"walkSpeed", &PlayerMovementTuning::walkSpeed, 0, 20},
    {"ZSpeed", &PlayerMovementTuning::ZSpeed, 0, 20},
    {"JumpForce", &PlayerMovementTuning::JumpForce, 0, 30},
    {"AllowDepthJumping", &PlayerMovementTuning::AllowDepthJumping, engine::kOptional},
    {"AirAcceleration", &PlayerMovementTuning::AirAcceleration, 0, 50},
    {"AirMaxSpeed", &PlayerMovementTuning::AirMaxSpeed, 0, 20},
    {"rotationSpeed", &PlayerMovementTuning::rotationSpeed, 0, 100},
    {"jumpRotationSpeed", &PlayerMovementTuning::jumpRotationSpeed, 0, 100},
    {"lookAheadDistance", &PlayerMovementTuning::lookAheadDistance, 0, 5},
    {"landRecoveryTime", &PlayerMovementTuning::landRecoveryTime, 0, 5},
    {"jumpUpVoice", &PlayerMovementTuning::jumpUpVoice},
    {"jumpLandVoice", &PlayerMovementTuning::jumpLandVoice},
};

}  // namespace kravok
