/*
 * Converts between window pixels and canvas units, and lays out the rectangles under a canvas.
 * scale_factor() is the base: size(), both point conversions and the centring in update_layout()
 * depend on it. The scale is cached by its input values and the tree by the world's structure
 * version, so neither needs to be told of a change.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Canvas::awake() {
    if (!get_component<RectTransform>()) game_object().add_component<RectTransform>();
}

// The blend is made on logarithms: a 2560x720 window with a 1280x720 reference and match 0.5 gives
// logs 1 and 0, blended to 0.5, so a factor of about 1.41. A reference that is not positive, or a
// result that is not finite, leaves the factor at 1.
float Canvas::scale_factor() const {
    if (scale_.screen == screen_size_ && scale_.reference == reference_resolution &&
        scale_.match == match_width_or_height)
        return scale_.factor;
    float factor = 1;
    if (reference_resolution.x > 0 && reference_resolution.y > 0) {
        float log_w = std::log2(screen_size_.x / reference_resolution.x);
        float log_h = std::log2(screen_size_.y / reference_resolution.y);
        float s = std::exp2(lerp(log_w, log_h, match_width_or_height));
        if (std::isfinite(s) && s > 0) factor = s;
    }
    scale_ = {screen_size_, reference_resolution, match_width_or_height, factor};
    return factor;
}

Vec2 Canvas::size() const {
    return screen_size_ / scale_factor();
}

// A size under one pixel either way is ignored and the last one kept, so the logarithms and
// divisions never see zero.
void Canvas::set_screen_size(Vec2 size) {
    if (size.x >= 1 && size.y >= 1) screen_size_ = size;
}

// Local coordinates start at the canvas centre, so half the size moves them to the lower left
// before y is flipped. At 1280x720 and scale 1, local (-640, 360) becomes units (0, 720) and pixel
// (0, 0).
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

namespace {

void collect_rects(const Transform& t, std::vector<RectTransform*>& out) {
    if (auto* r = t.game_object().get_component<RectTransform>()) out.push_back(r);
    for (const Transform* child : t.children()) collect_rects(*child, out);
}

}  // namespace

// The list holds plain pointers, good only while the structure version stays the same, so fetch it
// through here each time.
const Canvas::Tree& Canvas::tree() const {
    const std::uint64_t now = world().structure_version();
    if (tree_.structure == now) return tree_;
    tree_.structure = now;
    tree_.top_level = true;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->game_object().get_component<Canvas>()) tree_.top_level = false;
    tree_.rects.clear();
    // A top-level canvas places its own rectangle itself.
    if (!tree_.top_level)
        collect_rects(transform(), tree_.rects);
    else
        for (const Transform* child : transform().children()) collect_rects(*child, tree_.rects);
    return tree_;
}

bool Canvas::top_level() const {
    return tree().top_level;
}

void Canvas::update_layout() {
    const Tree& t = tree();
    if (t.top_level) {
        // The canvas sits with its centre at the middle of the canvas space, so
        // world positions of its elements are canvas units from its lower left.
        Vec2 half = size() * 0.5f;
        Transform& own = transform();
        if (own.position() != Vec3{half.x, half.y, 0} || own.rotation() != Quat::identity())
            own.set_position_and_rotation({half.x, half.y, 0}, Quat::identity());
    }
    for (RectTransform* r : t.rects) r->apply_layout();
}

}  // namespace engine
