#pragma once
// music_sound_on_off: applies the music or the sound switch to the audio
// source on its object. A music source is muted exactly while "Music" is
// "yes", any other source while "Sound" is "yes". It reads the store again
// every frame (a hash lookup), so a switch pressed anywhere reaches every
// source within that same frame.
//
// It also puts the source in the mixer's music group or the default group,
// so the options' music or sound volume applies to it.
//
// On a music source, the message "stop_ingame_play_vic" (the fighter's
// victory) plays `victory_sound` once over the music.

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace kravok {

class music_sound_on_off : public engine::Component {
  public:
    std::shared_ptr<const engine::AudioClip> victory_sound;
    // This source plays music; otherwise it plays sound effects.
    bool isMusic = false;

    static void register_messages(engine::MessageTable& t);

    void awake() override { apply(); }
    void on_enable() override { apply(); }
    void start() override { apply(); }
    void update() override { apply(); }

    void stop_ingame_play_vic();

  private:
    void apply();
    // The source switched, found once (update runs every frame).
    engine::AudioSource* source();

    engine::Ref<engine::AudioSource> source_;
};

}  // namespace kravok
