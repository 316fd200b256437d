/*
 * Resolves anchors, pivot and size into a rectangle and a Transform position, and relates that
 * rectangle to the screen. Sizes are worked out on demand by going up the parent rectangles, and a
 * top-level canvas ends the climb with its own size. The neighbours needed for this come from a
 * cache tied to the world's structure version. apply_layout remembers the position it wrote, which
 * lets the next call tell an outside move from its own.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace engine {

const RectTransform::Links& RectTransform::links() const {
    const std::uint64_t now = world().structure_version();
    // The stored version starts as all ones, so the first call fills the cache.
    if (links_.structure == now) return links_;
    Links l;
    l.structure = now;
    // The outermost canvas: a canvas inside another is only an element of it.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->game_object().get_component<Canvas>()) l.canvas = c;
    // An element that carries a nested canvas gets no own_canvas and is laid out from its anchors
    // like other elements.
    if (const Canvas* own = get_component<Canvas>(); own && own == l.canvas) l.own_canvas = own;
    // Only the direct parent counts: below an object without a RectTransform, `parent` is null and
    // parent_size() returns its empty default.
    if (Transform* p = transform().parent())
        l.parent = p->game_object().get_component<RectTransform>();
    links_ = l;
    return links_;
}

Canvas* RectTransform::canvas() const {
    return links().canvas;
}

bool RectTransform::is_canvas_root() const {
    return links().own_canvas != nullptr;
}

RectTransform* RectTransform::parent_rect() const {
    return links().parent;
}

Vec2 RectTransform::parent_size() const {
    if (RectTransform* p = parent_rect()) return p->size();
    return {};
}

Rect RectTransform::rect() const {
    // A top-level canvas's own rectangle is the whole canvas.
    if (const Canvas* own = links().own_canvas) {
        Vec2 s = own->size();
        return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
    Vec2 ps = parent_size();
    // In a parent 400 wide, anchors 0 and 1 with a size_delta of -20 give 400 * 1 - 20 = 380; a
    // pivot of 0.5 then puts the left edge at -190.
    Vec2 s{ps.x * (anchor_max.x - anchor_min.x) + size_delta.x,
           ps.y * (anchor_max.y - anchor_min.y) + size_delta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::apply_layout() {
    if (is_canvas_root()) return;  // placed by the canvas itself
    Vec2 ref;
    if (RectTransform* p = parent_rect()) {
        Rect pr = p->rect();
        // For a parent reaching from -200 to 200, anchors 0 and 0.5 with a pivot of 0.5 give -200
        // + 400 * 0.25 = -100.
        ref = {pr.x + pr.width * (anchor_min.x + (anchor_max.x - anchor_min.x) * pivot.x),
               pr.y + pr.height * (anchor_min.y + (anchor_max.y - anchor_min.y) * pivot.y)};
    }
    Transform& t = transform();
    Vec3 local = t.local_position();
    // Somebody moved the Transform (or gave it a new parent) since the last
    // layout: keep the element where that put it.
    if (laid_out_ && (std::fabs(local.x - written_local_.x) > 1e-4f ||
                      std::fabs(local.y - written_local_.y) > 1e-4f))
        anchored_position = Vec2{local.x, local.y} - ref;
    // After a move was taken back this works out to the moved position again, so the element is
    // not pulled away from it. On the first layout the Transform's x and y are replaced instead.
    Vec2 target = ref + anchored_position;
    if (!laid_out_ || target.x != local.x || target.y != local.y)
        t.set_local_position({target.x, target.y, local.z});
    written_local_ = target;
    laid_out_ = true;
}

std::array<Vec2, 4> RectTransform::screen_corners() const {
    const Canvas* c = canvas();
    if (!c) return {};
    Rect r = rect();
    const Transform& t = transform();
    return {c->world_to_screen(t.transform_point({r.x, r.y, 0})),
            c->world_to_screen(t.transform_point({r.x, r.y + r.height, 0})),
            c->world_to_screen(t.transform_point({r.x + r.width, r.y + r.height, 0})),
            c->world_to_screen(t.transform_point({r.x + r.width, r.y, 0}))};
}

bool RectTransform::contains_screen_point(Vec2 screen) const {
    const Canvas* c = canvas();
    if (!c) return false;
    // An element scaled to nothing (a popup before it grows) covers nothing;
    // its inverse would map every point onto its pivot.
    Vec3 s = transform().lossy_scale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    // Testing in local units makes a turned element react on its turned shape rather than on its
    // bounding box.
    Vec3 local = transform().inverse_transform_point(c->screen_to_world(screen));
    return rect().contains({local.x, local.y});
}

// Only the fields change here; the Transform follows at the next apply_layout.
void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_point) {
    anchor_min = anchor_max = anchor;
    anchored_position = position;
    size_delta = size;
    pivot = pivot_point;
}

void RectTransform::stretch(float margin) {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    pivot = {0.5f, 0.5f};
    anchored_position = {};
    size_delta = {-2 * margin, -2 * margin};
}

// Solves the size formula of rect() for size_delta: 300 in a parent 400 wide with anchors 0 and 1
// is stored as -100. The parent's present size is used, so a stretched element still changes when
// the parent does later.
void RectTransform::set_size(Vec2 size) {
    Vec2 ps = parent_size();
    size_delta = {size.x - ps.x * (anchor_max.x - anchor_min.x),
                  size.y - ps.y * (anchor_max.y - anchor_min.y)};
}

}  // namespace engine
