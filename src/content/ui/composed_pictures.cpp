/*
 * Blends an icon into a rounded panel, pixel by pixel, so that a screen can draw the finished
 * result as one picture.
 */
#include "content/ui/composed_pictures.h"

#include "platform/render/procedural_pictures.h"

namespace content {

std::shared_ptr<const engine::Picture> panel_with_icon(int width, int height, engine::Color fill,
                                                       engine::IconGlyph glyph, int icon,
                                                       float icon_y) {
    auto base = engine::make_rounded_panel(width, height, panel_corner_radius(height), fill,
                                           engine::Color(1, 1, 1, 0.35f), 3);
    // The blend goes into a copy; the panel picture itself stays as it was made.
    auto out = std::make_shared<engine::Picture>(*base);
    auto mark = engine::make_icon(glyph, icon);
    const int left = (width - mark->width) / 2;
    // The top edge is worked out from the wanted centre: a panel 100 high with icon_y 0.5 and a
    // mark 40 high gives 50 - 20 = 30.
    const int top = static_cast<int>(static_cast<float>(height) * icon_y) - mark->height / 2;
    for (int y = 0; y < mark->height; ++y) {
        for (int x = 0; x < mark->width; ++x) {
            const engine::Color m = mark->pixel(x, y);
            if (m.a <= 0) continue;
            const engine::Color under = out->pixel(left + x, top + y);
            // White over the panel by the icon's coverage; the panel keeps its shape.
            const engine::Color mixed(under.r + (m.r - under.r) * m.a,
                                      under.g + (m.g - under.g) * m.a,
                                      under.b + (m.b - under.b) * m.a, under.a);
            out->set_pixel(left + x, top + y, mixed);
        }
    }
    return out;
}

}  // namespace content
