#pragma once
// Where the player's ears are. Content puts one on the main camera; the
// first enabled listener of the world is the one that hears.

#include "platform/core/component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
