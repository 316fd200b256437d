#pragma once
// The scene's effects player: maps sound names to clips through AudioList.
// Registers itself as GlobalAudioPlayer::audioPlayer when created (a later
// player replaces the registration) and takes its volumes from the
// "GameSettings" resource.
//
// Positional sounds play on a fixed set of sound holders (objects with an
// AudioSource under the player's root), made once and reused, so a fight's
// hits make no objects.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/sound/audio_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace kravok {

class AudioPlayer : public engine::Component {
  public:
    // The most positional sounds heard at once: the sound device mixes 32
    // voices, so more holders would only keep sounds nobody hears.
    static constexpr int kSoundHolders = 32;

    std::vector<AudioItem> AudioList;
    engine::Ref<engine::AudioSource> source;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // Every entry of the name plays on the own source.
    void playSFX(std::string_view name);
    // Each entry of the name on a holder of its own, named after the sound,
    // at `worldPosition` under `parent` (the player's root when null: it
    // then stays put; under an object it follows it until the sound ends);
    // a too-early repeat of any entry stops the whole call.
    void playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition,
                           engine::Transform* parent);
    void playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition);
    // A new object "Music" playing the first clip of every entry of the name.
    engine::GameObject& playMusic(std::string_view name);

  private:
    struct SoundHolder {
        engine::Ref<engine::AudioSource> voice;
        std::uint64_t started = 0;  // order of its latest sound, for the oldest
        bool lent = false;          // parented under an object for its sound
    };
    void make_holders();
    SoundHolder* free_holder();

    std::vector<SoundHolder> holders_;
    std::uint64_t sounds_started_ = 0;
    int lent_holders_ = 0;
};

}  // namespace kravok
