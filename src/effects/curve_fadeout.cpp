/*
 * Fades pictures by blending the current colour toward a target each frame, by the curve's share
 * for the present progress. restart() sets the target and the starting opacity, and update() runs
 * until progress reaches 1. Both classes stand idle without an image.
 */
#include "effects/curve_fadeout.h"

namespace kravok {

namespace {

// The fixed step of a frozen frame: a little progress and a little colour.
void frozen_fade_step(engine::Graphic& image, engine::Color target, float& progress, float step) {
    progress += step;
    image.color = engine::lerp(image.color, target, step);
}

}  // namespace

void curve_fadeout::restart(bool reactivated) {
    engine::RawImage* image = this_image.get();
    if (!image) return;
    // A later showing always starts from clear, whatever QuickSlideOnEnable says; that flag
    // matters only for the first start.
    if (reactivated) {
        // From clear to full opacity on every later showing.
        target_color = image->color.with_alpha(1);
        image->color = image->color.with_alpha(0);
        incrementStep = 0;
        return;
    }
    initial_color = image->color;
    target_color = initial_color.with_alpha(1);
    if (QuickSlideOnEnable) {
        image->color = image->color.with_alpha(0.5f);
        incrementStep = 0;
    }
}

void curve_fadeout::update() {
    engine::RawImage* image = this_image.get();
    if (!image || !running()) return;
    // The frozen step comes on top of the normal blend below. With time fully stopped, progress
    // grows by 0.03 a frame and passes 1 on the 34th.
    if (time_frozen()) frozen_fade_step(*image, target_color, incrementStep, kFrozenFadeStep);
    image->color = engine::lerp(image->color, target_color, eased());
    advance_progress();
}

void curve_fadeout_image::restart(bool reactivated) {
    if (reactivated) {
        once = false;
        hide_next_objects();
    }
    engine::Image* image = this_image.get();
    if (!image) return;
    initial_color = image->color;
    target_color = initial_color.with_alpha(final_offset);
    if (QuickSlideOnEnable) {
        image->color = image->color.with_alpha(initial_offset);
        incrementStep = 0;
    }
}

void curve_fadeout_image::update() {
    engine::Image* image = this_image.get();
    if (!image || !running()) return;
    if (time_frozen(kFrozenBelowOrAt))
        frozen_fade_step(*image, target_color, incrementStep, kFrozenFadeStep);
    image->color = engine::lerp(image->color, target_color, eased());
    advance_progress();
    // Only the frame that completes the fade gets past this line, since later frames return at the
    // top.
    if (running()) return;
    // Hiding the object does not end this method, so the next objects are still shown.
    if (should_disable) game_object().set_active(false);
    show_next_objects_once();
}

}  // namespace kravok
