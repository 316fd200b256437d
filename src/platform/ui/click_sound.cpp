/*
 * Plays the press sound through the world's ClickSound service, if a player is set.
 */
#include "platform/ui/click_sound.h"

#include "platform/core/world.h"

namespace engine {

void ClickSound::play(World& world) {
    ClickSound* sound = world.service<ClickSound>();
    if (sound && sound->player) sound->player();
}

}  // namespace engine
