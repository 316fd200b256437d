/*
 * Paints a graphic's local shapes by moving their points through its transform and the canvas into
 * screen pixels. paint_local_rect() draws an upright rectangle directly and sends any other to
 * paint_local_polygon(), which cuts it into triangles. The RectTransform that the polygon path
 * needs comes from a lookup cached by structure version.
 */
#include "platform/ui/graphic.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/internal/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Graphic::awake() {
    if (!get_component<RectTransform>()) game_object().add_component<RectTransform>();
}

// The starting version is the largest possible number, so the first call looks the rectangle up. A
// null result is cached too, until the structure changes.
RectTransform* Graphic::rect_transform() const {
    const std::uint64_t now = world().structure_version();
    if (rect_structure_ != now) {
        rect_ = get_component<RectTransform>();
        rect_structure_ = now;
    }
    return rect_;
}

// Fans triangles out from the first point, so n points give n - 2 triangles: a quad becomes 0-1-2
// and 0-2-3. This covers the shape properly only if it is convex. An empty rectangle is turned
// away first, as its size divides the texture coordinates.
void Graphic::paint_local_polygon(Painter& painter, const Canvas& canvas,
                                  std::span<const Vec2> points,
                                  const std::shared_ptr<const Picture>& picture, Color c,
                                  Rect uv) const {
    RectTransform* rt = rect_transform();
    if (!rt || points.size() < 3 || c.a <= 0) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const Transform& t = transform();
    // One scratch list for every graphic: a steady frame allocates nothing.
    static thread_local std::vector<Vertex2D> tris;
    tris.clear();
    auto vertex = [&](Vec2 p) {
        Vec2 screen = canvas.world_to_screen(t.transform_point({p.x, p.y, 0}));
        // Texture rows run from the top, local y runs up.
        float u = (p.x - r.x) / r.width, v = 1 - (p.y - r.y) / r.height;
        return Vertex2D{screen, c, {uv.x + u * uv.width, uv.y + v * uv.height}};
    };
    Vertex2D first = vertex(points[0]);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        tris.push_back(first);
        tris.push_back(vertex(points[i]));
        tris.push_back(vertex(points[i + 1]));
    }
    painter.draw_triangles(tris, picture);
}

void Graphic::paint_local_rect(Painter& painter, const Canvas& canvas, Rect local,
                               const std::shared_ptr<const Picture>& picture, Color c,
                               Rect uv) const {
    if (c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    const Transform& t = transform();
    Vec2 a = canvas.world_to_screen(
        t.transform_point({local.x, local.y + local.height, 0}));  // upper left
    Vec2 b = canvas.world_to_screen(
        t.transform_point({local.x + local.width, local.y, 0}));  // lower right
    // This is the corner at the right and top. If it is level with a and in line with b, to within
    // 0.01 pixel, the sides are upright; b must also lie right of and below a, which rules out
    // mirrored or half-turned rectangles.
    Vec2 ul = canvas.world_to_screen(
        t.transform_point({local.x + local.width, local.y + local.height, 0}));
    // Not turned: a plain copy or fill, the fast path of the software renderer.
    if (std::fabs(ul.y - a.y) < 0.01f && std::fabs(ul.x - b.x) < 0.01f && b.x > a.x && b.y > a.y) {
        Rect screen{a.x, a.y, b.x - a.x, b.y - a.y};
        if (picture) {
            painter.draw_picture(picture, screen, c, uv);
        } else {
            painter.fill_rect(screen, c);
        }
        return;
    }
    // Corners go round in order from the lower left, as the triangle fan needs.
    std::array<Vec2, 4> quad = {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                                Vec2{local.x + local.width, local.y + local.height},
                                Vec2{local.x, local.y + local.height}};
    paint_local_polygon(painter, canvas, quad, picture, c, uv);
}

}  // namespace engine
