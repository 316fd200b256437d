/*
 * Shows an image in repeated cycles: t counts down from 1 to 0 within each, and HandActive decides
 * whether another begins.
 */
#include "combat/hud/hand_pointer.h"

#include "combat/sound/global_audio_player.h"

namespace kravok {

void HandPointer::awake() {
    if (engine::Image* image = sprite.get()) image->set_enabled(false);
}

void HandPointer::update() {
    const float now = world().time().time();
    engine::Image* image = sprite.get();
    if (t <= 0 || now <= startTime) {
        if (image) image->set_enabled(false);
    } else {
        t -= world().time().delta_time() * speed;
        if (image) {
            image->set_enabled(true);
            image->color = engine::Color(1, 1, 1, alphaCurve.evaluate(1 - t));
        }
    }
    // Runs in the same frame in which t ran out, so back-to-back cycles leave no hidden frame
    // between them.
    if (HandActive && t <= 0 && now > startTime) {
        t = 1;
        if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
    }
}

void HandPointer::ActivateHandPointer() {
    HandActive = true;
    startTime = world().time().time() + delayBeforeStart;
}

// t is left alone, so a cycle under way still runs out.
void HandPointer::DeActivateHandPointer() {
    HandActive = false;
}

}  // namespace kravok
