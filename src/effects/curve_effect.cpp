/*
 * Supplies the restart, placement and follow-up steps that the concrete effects build on. start()
 * and on_enable() settle the layout first, because restart() may read the placement, and then hand
 * over to the derived class.
 */
#include "effects/curve_effect.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace kravok {

void curve_effect::start() {
    settle_layout();
    restart(false);
    // Cleared only after the first restart; until then on_enable() returns early, so the first
    // showing does not restart twice.
    first_time = false;
}

void curve_effect::on_enable() {
    if (first_time) return;  // start() does the first restart
    settle_layout();
    restart(true);
}

bool curve_effect::time_frozen(float at_or_below) const {
    return world().time().time_scale() <= at_or_below;
}

void curve_effect::advance_progress() {
    incrementStep += speed * world().time().delta_time();
}

engine::Vec3 curve_effect::placement() const {
    if (auto* rect = get_component<engine::RectTransform>()) {
        return {rect->anchored_position.x, rect->anchored_position.y, 0};
    }
    return transform().position();
}

void curve_effect::set_placement(engine::Vec3 p) {
    // A UI element uses only x and y; the z of the given placement is dropped.
    if (auto* rect = get_component<engine::RectTransform>()) {
        rect->anchored_position = {p.x, p.y};
        rect->apply_layout();
        return;
    }
    transform().set_position(p);
}

void curve_effect::settle_layout() {
    auto* rect = get_component<engine::RectTransform>();
    if (!rect) return;
    if (engine::Canvas* canvas = rect->canvas()) canvas->update_layout();
}

void curve_effect::hide_next_objects() {
    for (const auto& ref : next_obj) {
        if (engine::GameObject* o = ref.get()) o->set_active(false);
    }
}

void curve_effect::show_next_objects_once() {
    // Nothing here resets the flag: a derived restart() has to clear it before the objects can be
    // shown again.
    if (once) return;
    once = true;
    for (const auto& ref : next_obj) {
        if (engine::GameObject* o = ref.get()) o->set_active(true);
    }
}

}  // namespace kravok
