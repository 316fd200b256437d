/*
 * Converts screen points to a rectangle's plane or local units by way of its outermost canvas,
 * returning false when there is no usable answer.
 */
#include "platform/ui/pointer_events.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

bool screen_point_to_world_point(const RectTransform& rect, Vec2 screen, Vec3& world) {
    const Canvas* c = rect.canvas();
    if (!c) return false;
    Vec3 p = c->screen_to_world(screen);
    // Onto the rectangle's plane, along the canvas normal.
    Vec3 local = rect.transform().inverse_transform_point(p);
    world = rect.transform().transform_point({local.x, local.y, 0});
    // `world` is already written when this returns false, so callers must go by the result.
    return std::isfinite(world.x) && std::isfinite(world.y);
}

bool screen_point_to_local_point(const RectTransform& rect, Vec2 screen, Vec2& local) {
    const Canvas* c = rect.canvas();
    if (!c) return false;
    Vec3 s = rect.transform().lossy_scale();
    // The inverse of a near-zero scale has no meaningful answer, so the point is refused and
    // `local` stays untouched.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    Vec3 l = rect.transform().inverse_transform_point(c->screen_to_world(screen));
    local = {l.x, l.y};
    return true;
}

}  // namespace engine
