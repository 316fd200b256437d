#pragma once
// The scene's effects player: maps sound names to clips through AudioList.
// Registers itself as GlobalAudioPlayer::audioPlayer when created (a later
// player replaces the registration) and takes its volumes from the
// "GameSettings" resource.

#include <string>
#include <string_view>
#include <vector>

#include "combat/sound/audio_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace kravok {

class AudioPlayer : public engine::Component {
  public:
    std::vector<AudioItem> AudioList;
    engine::Ref<engine::AudioSource> source;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    void awake() override;
    void on_destroy() override;

    // Every entry of the name plays on the own source.
    void playSFX(std::string_view name);
    // Each entry of the name as its own short-lived positional object under
    // `parent` (the player's root when null); a too-early repeat of any
    // entry stops the whole call.
    void playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition,
                           engine::Transform* parent);
    void playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition);
    // A new object "Music" playing the first clip of every entry of the name.
    engine::GameObject& playMusic(std::string_view name);
};

}  // namespace kravok
