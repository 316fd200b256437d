/*
 * Runs the blink as a named sequence, so a new press replaces the one in progress, and leaves the
 * label visible when the blink ends or the component is disabled.
 */
#include "effects/button_flicker.h"

#include <cmath>

namespace kravok {

void ButtonFlicker::StartButtonFlicker() {
    stop_sequence("Flicker");
    start_sequence(Flicker(), "Flicker");
}

engine::Sequence ButtonFlicker::Flicker() {
    float t = 0;
    while (t < flickerDuration) {
        // At speed 40 the sine changes sign about every 0.079 seconds.
        if (engine::Text* label = buttonText.get())
            label->set_enabled(std::sin(world().time().time() * flickerSpeed) > 0);
        t += world().time().delta_time();
        co_await engine::next_frame();
    }
    if (engine::Text* label = buttonText.get()) label->set_enabled(true);
}

void ButtonFlicker::on_disable() {
    if (engine::Text* label = buttonText.get()) label->set_enabled(true);
}

}  // namespace kravok
