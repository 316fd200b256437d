#pragma once
// SDL's key codes (the key as the keyboard layout names it) to ours.

#include <cstdint>

#include "platform/input/input.h"

namespace engine {

// Key::Unknown for keys the game has no name for.
Key key_from_sdl(std::int32_t sdl_keycode);

}  // namespace engine
