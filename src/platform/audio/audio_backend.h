#pragma once
// What the audio service asks of a sound device: start a clip, follow its
// volume and placement while it plays, stop it. Two backends: SDL_mixer for
// a player's speakers and a recorder for headless runs and tests.

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/math/vec.h"

namespace engine {

// How loud and from where, recomputed every frame.
struct VoiceMix {
    // Source volume × one-shot scale × group and master volumes (0 when
    // muted); the distance is not in it.
    float volume = 1;
    // What the distance leaves of it (1 near, less far).
    float attenuation = 1;
    // Degrees clockwise from straight ahead (0 .. 360).
    float angle = 0;
    float gain() const { return volume * attenuation; }
};

// What a voice is, for backends that keep a record. The names are views,
// valid during the call that passes them: a backend that keeps them copies
// them (starting a voice copies no text).
struct VoiceInfo {
    std::string_view source{};  // the source object's name
    std::string_view group{};   // its output group
    float volume = 1;           // source volume × one-shot scale, as the game set it
    Vec3 position{};            // the source's world position when it started
    float spatial_blend = 0;
    bool loop = false;
    bool one_shot = false;
    bool muted = false;
    double time = 0;  // real seconds since start-up
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // A handle for the voice, or -1 when the device cannot play it now (all
    // channels busy).
    virtual int start(const std::shared_ptr<const AudioClip>& clip, const VoiceInfo& info,
                      const VoiceMix& mix) = 0;
    virtual void update(int handle, const VoiceMix& mix) = 0;
    virtual void stop(int handle) = 0;
    // False once the device has finished or dropped the voice.
    virtual bool playing(int handle) const = 0;
    // Once a frame after the voices have been updated.
    virtual void end_frame() {}
};

}  // namespace engine
