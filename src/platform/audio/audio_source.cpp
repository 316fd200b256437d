/*
 * Plays clips through the world's audio service, while the playing state is worked out from the
 * clock and values noted at the start, so it also works without that service.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace engine {

void AudioSource::on_enable() {
    if (play_on_awake && clip) play();
}

// Restarts from the beginning; earlier voices are stopped even when there is no clip to play.
void AudioSource::play() {
    AudioSystem* audio = world().service<AudioSystem>();
    if (audio) audio->stop_voices(*this, true);
    playing_ = false;
    if (!clip) return;
    // A switched-off source makes no sound, now or when it comes back on.
    if (!is_active_and_enabled()) return;
    playing_ = true;
    started_at_ = world().time().realtime_precise();
    // Length and looping are copied, so changing the clip or loop field later does not alter what
    // is_playing reports.
    playing_length_ = clip->length();
    playing_loop_ = loop;
    if (audio) audio->start_voice(*this, clip, 1.0f, loop, true);
}

// Leaves the playing state alone, so is_playing does not count one-shots.
void AudioSource::play_one_shot(std::shared_ptr<const AudioClip> one_shot, float volume_scale) {
    if (!one_shot || !is_active_and_enabled()) return;
    if (AudioSystem* audio = world().service<AudioSystem>()) {
        audio->start_voice(*this, std::move(one_shot), volume_scale, false, false);
    }
}

void AudioSource::stop() {
    playing_ = false;
    if (AudioSystem* audio = world().service<AudioSystem>()) audio->stop_voices(*this, false);
}

bool AudioSource::is_playing() const {
    if (!playing_) return false;
    if (playing_loop_) return true;
    return world().time().realtime_precise() < started_at_ + playing_length_;
}

}  // namespace engine
