#pragma once
// A sound emitter on an object: its main clip (music, a looping engine
// sound) plays with play() and stops with stop(); play_one_shot() layers
// short sounds over it. Volume, mute and position are followed live while
// the sounds play, so a mute switch or a moving object is heard at once.
//
// Sounds play in real time: a time scale of 0 does not hold them.
// Disabling or destroying the source stops everything it plays, and a
// disabled source (or one on an inactive object) does not start any.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

inline constexpr const char* kMusicGroup = "music";

class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0 .. 1
    bool loop = false;
    bool mute = false;
    // 0: heard the same everywhere (menus, music); 1: placed by its angle
    // and distance from the listener.
    float spatial_blend = 0.0f;
    // Full volume up to this distance, then falling off as min / distance,
    // which stops falling at max_distance.
    float min_distance = 1.0f;
    float max_distance = 500.0f;
    // The mixer group whose volume applies too. "" is the default group,
    // whose volume is set like any other's (the game's sound effects);
    // kMusicGroup holds the game's music.
    std::string output_group;
    // Play the clip each time the source is switched on.
    bool play_on_awake = false;

    // Starts `clip` from its beginning, replacing the main sound.
    void play();
    // Plays `one_shot` once at volume × volume_scale, over whatever plays.
    void play_one_shot(std::shared_ptr<const AudioClip> one_shot, float volume_scale = 1.0f);
    // Stops the main sound and the one-shots.
    void stop();
    // Whether the main clip is playing (one-shots do not count).
    bool is_playing() const;

    void on_enable() override;
    void on_disable() override { stop(); }

  private:
    bool playing_ = false;
    double started_at_ = 0;
    float playing_length_ = 0;
    bool playing_loop_ = false;
};

}  // namespace engine
