#pragma once
// A classification of attacks for designers. No record carries it and no
// code reads it; it is kept so that content can name its attacks.

#include <cstdint>

namespace kravok {

enum class AttackType : std::int32_t {
    Default = 0,
    SoftPunch = 10,
    MediumPunch = 20,
    KnockDown = 30,
    SoftKick = 40,
    HardKick = 50,
    SpecialMove = 60,
    DeathBlow = 70,
};

}  // namespace kravok
