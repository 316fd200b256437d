#pragma once
// The shared services of a level, as resources created by name: the effects
// player "AudioPlayer" (with the sound table), the input source
// "InputManager", the fighting camera "GameCamera" (follow, shake, slow
// motion and the click sound bank), the screens "UI" (touch controls, game
// over, level complete, the fader) and the settings "GameSettings".

#include <memory>
#include <vector>

#include "combat/sound/audio_item.h"

namespace engine {
class World;
class Transform;
class GameObject;
}  // namespace engine

namespace content {

void register_combat_resources(engine::World& world);

// The sound table of the asset folder with the synthesised clips; empty
// (logged) when the file is missing or malformed.
std::shared_ptr<const std::vector<kravok::AudioItem>> sound_table(engine::World& world);

}  // namespace content
