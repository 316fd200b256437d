/*
 * Draws the string in the upright screen box around the element's corners, at a pixel size taken
 * from the font size and the scales above it.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/internal/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Text::paint(Painter& painter, const Canvas& canvas) const {
    RectTransform* rt = rect_transform();
    if (!rt || text_.empty()) return;
    auto corners = rt->screen_corners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vec2 p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float own_scale = std::fabs(transform().lossy_scale().y);
    // With font_size 20, a canvas factor of 1.5 and an own scale of 2, this gives 60 pixels at
    // zoom 1, or 30 pixels at zoom 2 with scale_by_zoom.
    const float font_scale = canvas.scale_factor() * (scale_by_zoom ? 1.0f : own_scale);
    int pixels = static_cast<int>(std::lround(font_size * font_scale));
    // With scale_by_zoom the pixel size ignores own_scale, so a label scaled to zero needs the
    // second test.
    if (pixels < 1 || own_scale <= 0) return;
    TextLook look;
    look.pixel_size = pixels;
    look.zoom = scale_by_zoom ? own_scale : 1.0f;
    look.bold = bold;
    look.color = drawn_color();
    look.alignment = alignment;
    look.wrap = wrap;
    painter.draw_text(text_, {x0, y0, x1 - x0, y1 - y0}, look);
}

}  // namespace engine
