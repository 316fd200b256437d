/*
 * Paints pictures in memory from colour formulas and signed distances. The solid, gradient and
 * disc makers hand a shade function to one shared loop, while the rounded panel has its own loop
 * that shades a straight stretch once and copies it. Panels and discs are kept in static caches
 * keyed by their arguments; solids and gradients are painted anew on each call. Shapes are
 * measured from the clamped sides, so they match the pixel buffer.
 */
#include "platform/render/procedural_pictures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/internal/picture_cache.h"
#include "platform/render/internal/sdf.h"

namespace engine {
namespace {

// Side lengths are clamped so a content typo cannot ask for gigabytes.
int side(int v) {
    // Zero and negative sizes become 1, so a picture has at least one pixel.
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
    // Two clear colours leave no alpha to divide by below. With both alphas at 0.5, a is 0.75 and
    // the top colour weighs 2/3, the bottom 1/3.
    if (a <= 0) return Color::clear();
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

struct PanelRequest {
    int width, height;
    float radius;
    Color fill, border;
    float border_width;
    bool operator==(const PanelRequest&) const = default;
};

struct DiscRequest {
    int size;
    Color color;
    float ring_width;
    bool operator==(const DiscRequest&) const = default;
};

std::shared_ptr<const Picture> paint_rounded_panel(const PanelRequest& r) {
    Vec2 half{side(r.width) * 0.5f, side(r.height) * 0.5f};
    // A 100 by 20 panel asked for radius 50 gets 10, which turns its short ends into half circles.
    const float radius = std::clamp(r.radius, 0.0f, std::min(half.x, half.y));
    auto shade = [&](Vec2 p) {
        float outer = sdf::box(p, half, half, radius);
        Color c = r.fill.with_alpha(r.fill.a * sdf::coverage(outer));
        if (r.border_width > 0 && r.border.a > 0) {
            // Adding border_width shrinks the shape by that much, and cutting it out leaves a band
            // inside the edge. At width 3, a point 2 deep has distances -2 and 1 and lies in the
            // band; one 5 deep has -5 and -2 and stays fill.
            float edge = sdf::cut(outer, outer + r.border_width);
            c = over(r.border.with_alpha(r.border.a * sdf::coverage(edge)), c);
        }
        return c;
    };
    auto picture = std::make_shared<Picture>(side(r.width), side(r.height));
    const auto w = static_cast<std::size_t>(picture->width);
    // Two pixels further in than the corners and the border, a pixel's
    // distance to the edge is its distance to the nearest straight side:
    // along the top and bottom every pixel of a row between the corners is
    // the same, and every row between the corners is the same row. Only
    // the corners and one of each are shaded; the rest is copied.
    const float inset = radius + std::max(r.border_width, 0.0f) + 2;
    // Radius 8 and border 2 give an inset of 12, so at width 100 the columns 12 to 87 are
    // straight. A side shorter than twice the inset has no straight part and is shaded in full.
    auto straight = [inset](float at, float length) { return at >= inset && at <= length - inset; };
    const std::uint8_t* middle_row = nullptr;
    for (int y = 0; y < picture->height; ++y) {
        std::uint8_t* row = &picture->pixels[static_cast<std::size_t>(y) * w * 4];
        const float py = y + 0.5f;
        const bool middle = straight(py, 2 * half.y);
        if (middle && middle_row) {
            std::copy(middle_row, middle_row + w * 4, row);
            continue;
        }
        const std::uint8_t* repeated = nullptr;
        for (int x = 0; x < picture->width; ++x) {
            const float px = x + 0.5f;
            std::uint8_t* at = row + static_cast<std::size_t>(x) * 4;
            const bool between_corners = straight(px, 2 * half.x);
            if (between_corners && repeated) {
                std::copy(repeated, repeated + 4, at);
                continue;
            }
            picture->set_pixel(x, y, shade({px, py}));
            if (between_corners) repeated = at;
        }
        // Set once, when the first middle row is complete; later middle rows are copied above and
        // do not get here.
        if (middle) middle_row = row;
    }
    return picture;
}

}  // namespace

std::shared_ptr<const Picture> make_solid_picture(int width, int height, Color color) {
    return paint(width, height, [&](Vec2) { return color; });
}

std::shared_ptr<const Picture> make_gradient_picture(int width, int height, Color from, Color to,
                                                     GradientDirection direction) {
    float w = static_cast<float>(side(width)), h = static_cast<float>(side(height));
    return paint(width, height, [&](Vec2 p) {
        // Height 5 gives t = 0, 0.25, 0.5, 0.75, 1, so the first and last rows get the two end
        // colours. A single row or column would divide by zero and takes `from`.
        float t = direction == GradientDirection::TopToBottom
                      ? (h > 1 ? (p.y - 0.5f) / (h - 1) : 0)
                      : (w > 1 ? (p.x - 0.5f) / (w - 1) : 0);
        return lerp(from, to, t);
    });
}

std::shared_ptr<const Picture> make_rounded_panel(int width, int height, float radius, Color fill,
                                                  Color border, float border_width) {
    static PictureCache<PanelRequest> panels;
    const PanelRequest request{width, height, radius, fill, border, border_width};
    return panels.get(request, [&] { return paint_rounded_panel(request); });
}

std::shared_ptr<const Picture> make_disc_picture(int size, Color color, float ring_width) {
    static PictureCache<DiscRequest> discs;
    return discs.get({size, color, ring_width}, [&] {
        float r = side(size) * 0.5f;
        return paint(size, size, [&](Vec2 p) {
            // The half pixel leaves room for the smoothed rim inside the picture: size 64 gives
            // radius 31.5, and a ring_width of 4 then reaches in to 27.5.
            float d = sdf::circle(p, {r, r}, r - 0.5f);
            if (ring_width > 0) d = sdf::cut(d, d + ring_width);
            return color.with_alpha(color.a * sdf::coverage(d));
        });
    });
}

}  // namespace engine
