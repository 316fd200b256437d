#pragma once
// The audio service: mixes what the AudioSources of the world play, heard
// from the first enabled AudioListener, through one backend. Once a frame,
// at the end of the frame (after every callback and on_gui could ask for a
// sound), it starts the sounds asked for, follows the volume, mute and
// position of those playing and retires the finished ones.
//
//     world.add_service<engine::AudioSystem>(engine::make_audio_backend(headless));
//     auto* rec = world.service<engine::AudioSystem>()->recording();  // tests

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/spatial.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"

namespace engine {

class RecordingAudioBackend;

class AudioSystem : public Service {
  public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    void end_frame(World& world) override;

    // Mixer groups: every source of the group is scaled by its volume.
    void set_group_volume(const std::string& group, float volume);
    float group_volume(const std::string& group) const;
    void set_master_volume(float volume);
    float master_volume() const { return master_; }

    AudioBackend& backend() { return *backend_; }
    // The recorder, when that is the backend.
    RecordingAudioBackend* recording();
    // Voices asked for or playing.
    int voice_count() const { return static_cast<int>(voices_.size()); }

    // ---- for AudioSource ----
    void start_voice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float scale,
                     bool loop, bool main);
    void stop_voices(const AudioSource& source, bool main_only);

  private:
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float scale = 1;
        bool loop = false;
        bool main = false;
        double started_at = 0;
        int handle = -1;
        bool started = false;
    };
    const ListenerPose* find_listener(World& world);
    VoiceMix mix_for(const Voice& v, const ListenerPose* listener) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::map<std::string, float, std::less<>> groups_;
    float master_ = 1;
    Ref<AudioListener> listener_;
    ListenerPose listener_pose_;
    bool warned_no_listener_ = false;
};

// The SDL_mixer backend on the sound device, or the recorder when `headless`
// or when no sound device opens (logged).
std::unique_ptr<AudioBackend> make_audio_backend(bool headless);

}  // namespace engine
