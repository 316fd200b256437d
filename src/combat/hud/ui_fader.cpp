#include "combat/hud/ui_fader.h"

namespace kravok {

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (!img) return;
    // One fade at a time: two would fight over the opacity.
    stop_sequence(kSequenceName);
    start_sequence(FadeCoroutine(fadeDir, fadeDuration, StartDelay), kSequenceName);
}

void UIFader::set_alpha(float a) {
    if (engine::Image* image = img.get()) image->color = image->color.with_alpha(a);
}

void UIFader::Clear() {
    stop_sequence(kSequenceName);
    set_alpha(0);
    if (engine::Image* image = img.get()) image->set_enabled(false);
}

engine::Sequence UIFader::FadeCoroutine(FADE fadeDir, float fadeDuration, float StartDelay) {
    const float from = fadeDir == FADE::FadeIn ? 1.0f : 0.0f;
    const float to = 1.0f - from;
    if (engine::Image* image = img.get()) image->set_enabled(true);
    set_alpha(from);
    if (StartDelay > 0) co_await engine::wait_realtime(StartDelay);
    float t = 0;
    while (t < 1.0f) {
        set_alpha(engine::lerp(from, to, t));
        // A fade of no length ends at once rather than dividing by zero.
        if (fadeDuration <= 0) break;
        t += world().time().unscaled_delta_time() / fadeDuration;
        co_await engine::next_frame();
    }
    set_alpha(to);
    if (fadeDir == FADE::FadeIn) {
        if (engine::Image* image = img.get()) image->set_enabled(false);
    }
}

}  // namespace kravok
