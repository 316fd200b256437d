#pragma once
// Sound through SDL_mixer: each voice takes a mixer channel; its volume is
// the channel's, its placement SDL_mixer's angle-and-distance effect
// (Mix_SetPosition). Clips are converted to the device's format once and
// kept while anything still holds them.

#include <map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/internal/sdl_owned.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
  public:
    static constexpr int kChannels = 32;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no sound device could be opened.
    bool ok() const { return device_.ok(); }

    int start(const std::shared_ptr<const AudioClip>& clip, const VoiceInfo& info,
              const VoiceMix& mix) override;
    void update(int handle, const VoiceMix& mix) override;
    void stop(int handle) override;
    bool playing(int handle) const override;
    void end_frame() override;

    // Clips converted for the device, for tests of the cache.
    std::size_t cached_clips() const { return chunks_.size(); }

  private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;  // the samples chunk plays, without a copy
        sdl::ChunkPtr chunk;
    };
    Mix_Chunk* chunk_for(const std::shared_ptr<const AudioClip>& clip);
    int channel_of(int handle) const;
    static void apply(int channel, const VoiceMix& mix);

    // Declared in the order they start, so the device closes before the
    // subsystem quits and after every chunk is freed.
    sdl::Subsystems audio_;
    sdl::MixerDevice device_;
    int device_rate_ = 0;
    unsigned short device_format_ = 0;
    int device_channels_ = 0;
    std::map<const AudioClip*, Converted> chunks_;
    // Which voice a channel plays: a handle names the channel and a
    // generation, so a reused channel is not mistaken for an old voice.
    std::vector<int> generation_;
    std::vector<const AudioClip*> channel_clip_;
};

}  // namespace engine
