#pragma once
// The main menu's music: a calm loop, synthesised once per world (the
// asset "MenuMusic") on first use.

#include <memory>

#include "platform/audio/audio_clip.h"

namespace engine {
class World;
}

namespace content {

std::shared_ptr<const engine::AudioClip> menu_music(engine::World& world);

}  // namespace content
