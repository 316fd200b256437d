#include "platform/render/procedural_pictures.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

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

// The rounded panels painted so far. Distinct requests are few (a kind of
// button, a kind of panel); past the cap the oldest half is let go.
struct PanelRequest {
    int width, height;
    float radius;
    Color fill, border;
    float border_width;
    bool operator==(const PanelRequest&) const = default;
};
constexpr std::size_t kMostKeptPanels = 128;

struct PanelCache {
    std::mutex lock;
    std::vector<std::pair<PanelRequest, std::shared_ptr<const Picture>>> panels;
};

PanelCache& panel_cache() {
    static PanelCache cache;
    return cache;
}

std::shared_ptr<const Picture> paint_rounded_panel(const PanelRequest& r) {
    Vec2 half{side(r.width) * 0.5f, side(r.height) * 0.5f};
    const float radius = std::clamp(r.radius, 0.0f, std::min(half.x, half.y));
    auto shade = [&](Vec2 p) {
        float outer = sdf::box(p, half, half, radius);
        Color c = r.fill.with_alpha(r.fill.a * sdf::coverage(outer));
        if (r.border_width > 0 && r.border.a > 0) {
            float edge = sdf::cut(outer, outer + r.border_width);
            c = over(r.border.with_alpha(r.border.a * sdf::coverage(edge)), c);
        }
        return c;
    };
    auto picture = std::make_shared<Picture>(side(r.width), side(r.height));
    // Two pixels further in than the corners and the border, every pixel is
    // the fill exactly (full coverage, no border): painted once, copied.
    const float inset = radius + std::max(r.border_width, 0.0f) + 2;
    const std::uint8_t* inside = nullptr;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const bool interior = p.x >= inset && p.x <= 2 * half.x - inset && p.y >= inset &&
                                  p.y <= 2 * half.y - inset;
            std::uint8_t* at = &picture->pixels[(static_cast<std::size_t>(y) * picture->width +
                                                 static_cast<std::size_t>(x)) *
                                                4];
            if (interior && inside) {
                std::copy(inside, inside + 4, at);
                continue;
            }
            picture->set_pixel(x, y, shade(p));
            if (interior) inside = at;
        }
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
        float t = direction == GradientDirection::TopToBottom
                      ? (h > 1 ? (p.y - 0.5f) / (h - 1) : 0)
                      : (w > 1 ? (p.x - 0.5f) / (w - 1) : 0);
        return lerp(from, to, t);
    });
}

std::shared_ptr<const Picture> make_rounded_panel(int width, int height, float radius, Color fill,
                                                  Color border, float border_width) {
    const PanelRequest request{width, height, radius, fill, border, border_width};
    PanelCache& cache = panel_cache();
    std::lock_guard hold(cache.lock);
    for (const auto& [made, picture] : cache.panels)
        if (made == request) return picture;
    if (cache.panels.size() >= kMostKeptPanels)
        cache.panels.erase(cache.panels.begin(),
                           cache.panels.begin() + static_cast<std::ptrdiff_t>(kMostKeptPanels / 2));
    return cache.panels.emplace_back(request, paint_rounded_panel(request)).second;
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
