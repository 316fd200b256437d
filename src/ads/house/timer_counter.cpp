/*
 * Counts down in real time from the moment its object is enabled, drawing a ring and a number,
 * then deactivates the object. While it runs total_time holds the seconds left, so max_time keeps
 * the full length to restore for the next opening.
 */
#include "ads/house/timer_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kravok {

void timer_counter::on_enable() {
    max_time = total_time;
    end_time = world().time().realtime_since_startup() + total_time;
    filling_image = get_component<engine::Image>();
}

void timer_counter::update() {
    // Tested before the new time is worked out, so the frame that reaches zero still draws 0 and
    // the next update hides the object.
    if (total_time <= 0) {
        game_object().set_active(false);
        total_time = max_time;
        return;
    }
    // Taken from the fixed end time rather than summed per frame, so slow frames add no drift. Two
    // seconds into a 5-second countdown this gives 3, a fill of 0.6 and the text "3".
    total_time = end_time - world().time().realtime_since_startup();
    if (engine::Image* fill = filling_image.get())
        fill->set_fill_amount(max_time > 0 ? std::clamp(total_time / max_time, 0.0f, 1.0f) : 0.0f);
    // Whole seconds, to the nearest; the last moments show 0, never "-0".
    const float shown = std::max(0.0f, std::fmod(total_time, 60.0f));
    if (engine::Text* text = counter_text.get())
        text->set_text(std::to_string(static_cast<int>(std::lround(shown))));
}

}  // namespace kravok
