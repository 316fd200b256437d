#pragma once
// Combat actions raised by the input readers and the on-screen buttons.
// The fighter reacts to PUNCH, KICK and JUMP; NONE, DEFEND and WEAPONATTACK
// are valid button values that start nothing (defence works through the
// defend flag, and the weapon is swung by the punch).

#include <cstdint>

namespace kravok {

enum class INPUTACTION : std::int32_t {
    NONE = 0,
    PUNCH = 1,
    KICK = 2,
    JUMP = 3,
    DEFEND = 4,
    WEAPONATTACK = 5,
};

}  // namespace kravok
