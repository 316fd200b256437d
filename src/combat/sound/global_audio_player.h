#pragma once
// Sounds by name from anywhere in the fight: forwards to the scene's
// effects player. Without a player, or with an empty name, nothing plays.

#include <string_view>

#include "combat/sound/audio_player.h"
#include "platform/core/engine.h"

namespace kravok {

class GlobalAudioPlayer {
  public:
    static engine::Ref<AudioPlayer> audioPlayer;

    static void PlaySFX(std::string_view sfxName);
    static void PlaySFXAtPosition(std::string_view sfxName, engine::Vec3 position);
    static void PlaySFXAtPosition(std::string_view sfxName, engine::Vec3 position,
                                  engine::Transform* parent);
    static void PlayMusic(std::string_view musicName);
};

}  // namespace kravok
