#pragma once
// Kinds of input. Nothing reads it; content may label controls with it.

#include <cstdint>

namespace kravok {

enum class INPUTTYPE : std::int32_t {
    KEYBOARD = 0,
    JOYPAD = 5,
    TOUCHSCREEN = 10,
};

}  // namespace kravok
