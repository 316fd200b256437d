/*
 * Drives a pop-up's scale from incrementStep: restart resets the scale and the counter, and
 * scale_step blends the current scale towards the final one and advances the counter. Both update
 * methods run that step first and then fire their effects as the counter passes their thresholds.
 */
#include "effects/popup_scaling.h"

namespace kravok {

void popup_scaling::restart(bool /*reactivated*/) {
    once = false;
    end_effect_done_ = false;
    hide_next_objects();
    // Without QuickSlideOnEnable only the flags and the next objects are reset; the scale, the
    // counter and the sound are left alone.
    if (!QuickSlideOnEnable) return;
    transform().set_local_scale(engine::Vec3::one() * initial_scale_factor);
    incrementStep = 0;
    if (is_sound_depended && hit_sound) {
        play_hit_sound();
        sound_time = hit_sound->length();
    }
}

void popup_scaling::play_hit_sound() {
    engine::AudioSource* source = sound_player.get();
    if (source && hit_sound) source->play_one_shot(hit_sound);
}

// A clip of 0.5 seconds gives a rate of 2 per second, so the end effect at 0.3 comes after about
// 0.15 seconds.
float popup_scaling::progress_rate() const {
    // A clip of no length (or none at all) cannot pace the pop; the
    // component's own speed does then.
    if (is_sound_depended && sound_time > 0) return 1.0f / sound_time;
    return speed;
}

bool popup_scaling::scale_step() {
    if (!running()) return false;
    const engine::Vec3 target = engine::Vec3::one() * final_scale_factor;
    // Frozen time gets a fixed step in place of the clock's. The blend below runs as well, so such
    // a frame moves the scale twice.
    if (time_frozen()) {
        incrementStep += kFrozenScaleStep;
        transform().set_local_scale(engine::lerp(transform().local_scale(), target, eased()));
    }
    transform().set_local_scale(engine::lerp(transform().local_scale(), target, eased()));
    incrementStep += progress_rate() * world().time().delta_time();
    return true;
}

void popup_scaling::update() {
    if (!scale_step()) return;
    if (is_sound_depended && !end_effect_done_ && incrementStep >= kEndEffectAt) {
        end_effect_done_ = true;
        play_hit_sound();
        if (sound_end_effect) {
            const engine::Vec3 here = transform().position();
            world().instantiate(sound_end_effect, {here.x, here.y, instantiate_z_pos},
                                engine::Quat::identity());
        }
    }
    // scale_step returned true, so the pop was still running when this frame began; if it is not
    // running now, it ended in this very frame.
    if (!running()) show_next_objects_once();
}

void popup_scaling_disable::update() {
    if (!scale_step()) return;
    if (is_sound_depended && !once && incrementStep >= kEndEffectAt) {
        once = true;
        if (sound_end_effect) {
            world().instantiate(sound_end_effect,
                                {instantiate_x_pos, instantiate_y_pos, instantiate_z_pos},
                                engine::Quat::identity());
        }
    }
    if (incrementStep >= kShowNextAt) show_next_objects_once();
}

}  // namespace kravok
