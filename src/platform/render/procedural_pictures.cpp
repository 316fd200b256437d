#include "platform/render/procedural_pictures.h"

#include <algorithm>

#include "platform/render/internal/sdf.h"

namespace engine {
namespace {

// Side lengths are clamped so a content typo cannot ask for gigabytes.
int side(int v) {
    return std::clamp(v, 1, kMaxPictureSide);
}

template <class Shade>
std::shared_ptr<const Picture> paint(int w, int h, Shade shade) {
    auto picture = std::make_shared<Picture>(side(w), side(h));
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            picture->set_pixel(x, y, shade(Vec2{x + 0.5f, y + 0.5f}));
    return picture;
}

// `top` over `bottom`, both straight (not premultiplied) colours.
Color over(Color top, Color bottom) {
    float a = top.a + bottom.a * (1 - top.a);
    if (a <= 0) return Color::clear();
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

}  // namespace

std::shared_ptr<const Picture> make_solid_picture(int width, int height, Color color) {
    return paint(width, height, [&](Vec2) { return color; });
}

std::shared_ptr<const Picture> make_gradient_picture(int width, int height, Color from, Color to,
                                                     GradientDirection direction) {
    float w = static_cast<float>(side(width)), h = static_cast<float>(side(height));
    return paint(width, height, [&](Vec2 p) {
        float t = direction == GradientDirection::TopToBottom
                      ? (h > 1 ? (p.y - 0.5f) / (h - 1) : 0)
                      : (w > 1 ? (p.x - 0.5f) / (w - 1) : 0);
        return lerp(from, to, t);
    });
}

std::shared_ptr<const Picture> make_rounded_panel(int width, int height, float radius, Color fill,
                                                  Color border, float border_width) {
    Vec2 half{side(width) * 0.5f, side(height) * 0.5f};
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return paint(width, height, [&](Vec2 p) {
        float outer = sdf::box(p, half, half, radius);
        Color c = fill.with_alpha(fill.a * sdf::coverage(outer));
        if (border_width > 0 && border.a > 0) {
            float edge = sdf::cut(outer, outer + border_width);
            c = over(border.with_alpha(border.a * sdf::coverage(edge)), c);
        }
        return c;
    });
}

std::shared_ptr<const Picture> make_disc_picture(int size, Color color, float ring_width) {
    float r = side(size) * 0.5f;
    return paint(size, size, [&](Vec2 p) {
        float d = sdf::circle(p, {r, r}, r - 0.5f);
        if (ring_width > 0) d = sdf::cut(d, d + ring_width);
        return color.with_alpha(color.a * sdf::coverage(d));
    });
}

}  // namespace engine
