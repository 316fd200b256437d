#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Canvas::awake() {
    if (!get_component<RectTransform>()) game_object().add_component<RectTransform>();
}

float Canvas::scale_factor() const {
    if (reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
    float log_w = std::log2(screen_size_.x / reference_resolution.x);
    float log_h = std::log2(screen_size_.y / reference_resolution.y);
    float s = std::exp2(lerp(log_w, log_h, match_width_or_height));
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

Vec2 Canvas::size() const {
    return screen_size_ / scale_factor();
}

void Canvas::set_screen_size(Vec2 size) {
    if (size.x >= 1 && size.y >= 1) screen_size_ = size;
}

Vec2 Canvas::world_to_screen(Vec3 world) const {
    Vec3 local = transform().inverse_transform_point(world);
    Vec2 units = Vec2{local.x, local.y} + size() * 0.5f;
    float s = scale_factor();
    return {units.x * s, screen_size_.y - units.y * s};
}

Vec3 Canvas::screen_to_world(Vec2 screen) const {
    float s = scale_factor();
    Vec2 units = Vec2{screen.x / s, (screen_size_.y - screen.y) / s} - size() * 0.5f;
    return transform().transform_point({units.x, units.y, 0});
}

static void layout_tree(Transform& t) {
    if (auto* r = t.game_object().get_component<RectTransform>()) r->apply_layout();
    for (Transform* child : t.children()) layout_tree(*child);
}

bool Canvas::top_level() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->game_object().get_component<Canvas>()) return false;
    return true;
}

void Canvas::update_layout() {
    if (!top_level()) {
        layout_tree(transform());
        return;
    }
    // The canvas sits with its centre at the middle of the canvas space, so
    // world positions of its elements are canvas units from its lower left.
    Vec2 half = size() * 0.5f;
    Transform& t = transform();
    if (t.position() != Vec3{half.x, half.y, 0} || t.rotation() != Quat::identity())
        t.set_position_and_rotation({half.x, half.y, 0}, Quat::identity());
    for (Transform* child : t.children()) layout_tree(*child);
}

}  // namespace engine
