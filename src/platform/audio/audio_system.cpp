/*
 * Keeps a list of voices and brings them to an audio backend once a frame. Asking for a sound only
 * queues a voice; end_frame() starts it, sends its fresh mix on later frames and drops it when it
 * is over or its source is gone or disabled. Volumes set in between therefore reach the backend at
 * the next end_frame(). A voice holds a backend handle only once started, so stopping one before
 * that makes no backend call.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/internal/mixer_audio_backend.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// NaN and infinity both become 0, so a broken volume is silent rather than loud.
float unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // backend_ is dereferenced without a check elsewhere, so a null argument is replaced here.
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices_) {
        if (v.started && v.handle >= 0) backend_->stop(v.handle);
    }
}

void AudioSystem::set_group_volume(const std::string& group, float volume) {
    groups_[group] = unit(volume);
}

// A group whose volume was never set counts as 1, and asking does not add it to the map.
float AudioSystem::group_volume(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 1.0f : it->second;
}

void AudioSystem::set_master_volume(float volume) {
    master_ = unit(volume);
}

RecordingAudioBackend* AudioSystem::recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void AudioSystem::start_voice(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                              float scale, bool loop, bool main) {
    if (!clip) return;
    Voice v;
    v.source = &source;
    v.clip = std::move(clip);
    // Not capped at 1: a scale of 2 on a source of volume 0.25 gives 0.5.
    v.scale = std::isfinite(scale) ? std::max(scale, 0.0f) : 0.0f;
    v.loop = loop;
    v.main = main;
    // The length of the sound is counted from this moment, not from the later backend start.
    v.started_at = source.world().time().realtime_precise();
    voices_.push_back(std::move(v));
}

void AudioSystem::stop_voices(const AudioSource& source, bool main_only) {
    std::erase_if(voices_, [&](Voice& v) {
        if (v.source.get() != &source || (main_only && !v.main)) return false;
        if (v.started && v.handle >= 0) backend_->stop(v.handle);
        return true;
    });
}

const ListenerPose* AudioSystem::find_listener(World& world) {
    // The last listener is kept while it stays active, so enabling another one does not take over
    // from it. The world is searched only when the kept one is gone or disabled.
    AudioListener* l = listener_.get();
    if (!l || !l->is_active_and_enabled()) {
        l = nullptr;
        for (AudioListener* candidate : world.components_of<AudioListener>()) {
            if (candidate->is_active_and_enabled()) {
                l = candidate;
                break;
            }
        }
        listener_ = l;
    }
    if (!l) return nullptr;
    listener_pose_ = {l->transform().position(), l->transform().rotation()};
    return &listener_pose_;
}

// The source must be alive; end_frame() checks that first. Muting only zeroes the volume, so the
// voice keeps its place in the clip.
VoiceMix AudioSystem::mix_for(const Voice& v, const ListenerPose* listener) const {
    const AudioSource& s = *v.source.get();
    VoiceMix mix;
    mix.volume = s.mute ? 0.0f : unit(s.volume) * v.scale * group_volume(s.output_group) * master_;
    SoundPlacement place = place_sound(listener, s.transform().position(), s.spatial_blend,
                                       s.min_distance, s.max_distance);
    mix.attenuation = place.attenuation;
    mix.angle = place.angle;
    return mix;
}

void AudioSystem::end_frame(World& world) {
    // The backend gets its end_frame() even with nothing to play, as the mixer frees unused clips
    // there.
    if (voices_.empty()) {
        backend_->end_frame();
        return;
    }
    // With only unplaced sounds no listener is needed, so none is looked up and no warning is
    // logged.
    bool placed = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) {
        const AudioSource* s = v.source.get();
        return s && s->spatial_blend > 0;
    });
    const ListenerPose* listener = placed ? find_listener(world) : nullptr;
    if (placed && !listener && !warned_no_listener_) {
        log_warning("no audio listener: placed sounds are heard unplaced");
        warned_no_listener_ = true;
    }
    double now = world.time().realtime_precise();

    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* s = v.source.get();
        // Checked before starting, so a sound whose source was disabled in the same frame it was
        // asked for is not heard.
        if (!s || !s->is_active_and_enabled()) {
            if (v.started && v.handle >= 0) backend_->stop(v.handle);
            return true;
        }
        VoiceMix mix = mix_for(v, listener);
        if (!v.started) {
            v.started = true;
            // The volume reported here leaves out group, master and mute; those are in the mix.
            VoiceInfo info{s->name(),
                           s->output_group,
                           unit(s->volume) * v.scale,
                           s->transform().position(),
                           unit(s->spatial_blend),
                           v.loop,
                           !v.main,
                           s->mute,
                           now};
            v.handle = backend_->start(v.clip, info, mix);
            if (v.handle < 0) return true;  // the device had no room for it
        } else {
            backend_->update(v.handle, mix);
        }
        // The clock ends a voice as well as the backend, because the recorder reports a voice as
        // playing until it is stopped. A clip of 0.5 s asked for at 10.0 is over in the first
        // frame at or after 10.5.
        bool over = !v.loop && now >= v.started_at + v.clip->length();
        if (over || !backend_->playing(v.handle)) {
            backend_->stop(v.handle);
            return true;
        }
        return false;
    });
    backend_->end_frame();
}

std::unique_ptr<AudioBackend> make_audio_backend(bool headless) {
    if (!headless) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        if (mixer->ok()) return mixer;
        log_warning("no sound device; sounds are only recorded");
    }
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
