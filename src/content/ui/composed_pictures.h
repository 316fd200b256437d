#pragma once
// Pictures put together from the procedural pieces: a rounded panel with
// an icon on it, for buttons of the immediate-mode screens, whose captions
// are drawn over them.

#include <memory>

#include "platform/core/math/color.h"
#include "platform/render/icons.h"
#include "platform/render/picture.h"

namespace content {

// The corners of a panel_with_icon picture `height` pixels high.
inline float panel_corner_radius(int height) {
    return static_cast<float>(height) * 0.12f;
}

// A `width` x `height` panel in `fill` with `glyph` (`icon` pixels square)
// centred across it, its centre `icon_y` of the way down (0 top, 1 bottom).
std::shared_ptr<const engine::Picture> panel_with_icon(int width, int height, engine::Color fill,
                                                       engine::IconGlyph glyph, int icon,
                                                       float icon_y = 0.5f);

}  // namespace content
