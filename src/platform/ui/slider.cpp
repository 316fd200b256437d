/*
 * Keeps a value within its limits, tells listeners when it differs from the last one reported, and
 * moves the fill and handle anchors to match. Presses and drags end in set_value, which clamps,
 * notifies and then updates the visuals. late_update repeats these steps for direct writes to
 * `value`, while start counts the initial value as already reported.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float Slider::clamped(float v) const {
    // std::clamp needs its limits in order, so reversed ones are sorted first; NaN becomes the
    // lower limit.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

float Slider::normalized_value() const {
    float span = max_value - min_value;
    if (std::fabs(span) < 1e-9f) return 0;
    return clamp01((clamped(value) - min_value) / span);
}

void Slider::set_normalized_value(float t) {
    set_value(min_value + (max_value - min_value) * clamp01(t));
}

void Slider::set_value(float v) {
    value = clamped(v);
    notify_if_changed();
    update_visuals();
}

void Slider::add_on_value_changed(std::function<void(float)> action) {
    if (action) on_value_changed_.push_back(std::move(action));
}

void Slider::notify_if_changed() {
    if (value == reported_) return;
    // Recorded before the calls, so a listener setting the same value again does not recurse. The
    // list is copied because a listener may add another while it runs.
    reported_ = value;
    auto actions = on_value_changed_;
    for (auto& a : actions) a(value);
}

void Slider::start() {
    value = clamped(value);
    reported_ = value;
    update_visuals();
}

void Slider::late_update() {
    value = clamped(value);
    notify_if_changed();
    update_visuals();
}

void Slider::update_visuals() {
    float t = normalized_value();
    if (RectTransform* fill = fill_rect.get()) {
        fill->anchor_min = {0, 0};
        fill->anchor_max = {t, 1};
    }
    if (RectTransform* handle = handle_rect.get()) {
        handle->anchor_min = {t, 0};
        handle->anchor_max = {t, 1};
    }
}

void Slider::set_from_pointer(const PointerEvent& event) {
    auto* rt = get_component<RectTransform>();
    Vec2 local;
    if (!interactable || !rt || !screen_point_to_local_point(*rt, event.position, local)) return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    // In a rectangle 200 wide with a centred pivot, r.x is -100, so a press at local x 50 gives
    // 150 / 200 = 0.75.
    set_normalized_value((local.x - r.x) / r.width);
}

void Slider::on_pointer_down(const PointerEvent& event) {
    set_from_pointer(event);
}
void Slider::on_drag(const PointerEvent& event) {
    set_from_pointer(event);
}

}  // namespace engine
