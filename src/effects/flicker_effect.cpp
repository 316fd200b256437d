/*
 * Runs one coroutine from start: after the pause it switches the listed parts on and off by the
 * sign of a sine of world time, then leaves them off. The sine's frequency moves from the start
 * speed to the end speed along Coserp, so most of the change comes late.
 */
#include "effects/flicker_effect.h"

#include <cmath>

#include "effects/math_utilities.h"

namespace kravok {

void FlickerEffect::start() {
    start_sequence(FlickerCoroutine(), "FlickerCoroutine");
}

engine::Sequence FlickerEffect::FlickerCoroutine() {
    co_await engine::wait_seconds(pauzeBeforeStart);
    // A zero or negative length ends the blinking at once instead of never.
    float t = Duration > 0 ? 0.0f : 1.0f;
    while (t < 1.0f) {
        const float blend = MathUtilities::Coserp(0.0f, 1.0f, t);
        const float frequency = flickerSpeedStart + (flickerSpeedEnd - flickerSpeedStart) * blend;
        const bool on = std::sin(frequency * world().time().time()) > 0;
        for (const auto& part : GFX) {
            if (engine::GameObject* g = part.get()) g->set_active(on);
        }
        t += world().time().delta_time() / Duration;
        // Leaving before the yield darkens the parts in the same frame the time runs out, not one
        // frame later.
        if (t >= 1.0f) break;
        co_await engine::next_frame();
    }
    for (const auto& part : GFX) {
        if (engine::GameObject* g = part.get()) g->set_active(false);
    }
    if (DestroyOnFinish) world().destroy(&game_object());
}

}  // namespace kravok
