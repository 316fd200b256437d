#pragma once
// The pop-up effects: a panel or object that grows (or shrinks) to its
// final uniform scale each time it is shown.
//
// A sound-driven pop-up plays `hit_sound` as it starts and lets its
// progress follow that clip, so the pop lasts as long as the sound; at
// 30 % it makes its end effect (`sound_end_effect`) once.
//
// popup_scaling shows its next_obj once the pop is done; it plays the hit
// sound again with the end effect. popup_scaling_disable shows them half
// way, and its end effect uses up that same single trigger, so a
// sound-driven one never shows them.

#include <memory>

#include "effects/curve_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace kravok {

class popup_scaling : public curve_effect {
  public:
    static constexpr float kEndEffectAt = 0.3f;

    float initial_scale_factor = 0;
    float final_scale_factor = 1;
    bool is_sound_depended = false;
    std::shared_ptr<const engine::AudioClip> hit_sound;
    engine::Ref<engine::AudioSource> sound_player;
    // The clip's length, taken when the pop restarts.
    float sound_time = 0;
    engine::Template sound_end_effect;
    float instantiate_z_pos = -22;

    void update() override;

  protected:
    void restart(bool reactivated) override;
    // The scale step shared by both pop-ups; returns whether it ran.
    bool scale_step();
    void play_hit_sound();
    // The progress per second: the clip's when sound-driven.
    float progress_rate() const;
    bool end_effect_done_ = false;
};

class popup_scaling_disable : public popup_scaling {
  public:
    static constexpr float kShowNextAt = 0.5f;

    float instantiate_x_pos = -22;
    float instantiate_y_pos = -22;

    void update() override;
};

}  // namespace kravok
