/*
 * Draws shapes, gradients and text into a grid of float colours and turns that grid into an RGBA8
 * picture at the end. Each shape gives its bounds and a distance function to fill, which turns the
 * distance at a pixel's centre into coverage and passes the result to blend; gradients and text
 * call blend directly. round_corners bypasses blend and scales the alpha already there, so it must
 * come after the drawing it should cut. finish converts the colours and clears the grid.
 */
#include "platform/render/picture_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/internal/sdl_owned.h"
#include "platform/render/font_files.h"
#include "platform/render/internal/sdf.h"

namespace engine {
namespace {

int clamp_side(int v) {
    return std::clamp(v, 1, kMaxPictureSide);
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height, Color background)
    : width_(clamp_side(width)),
      height_(clamp_side(height)),
      pixels_(static_cast<std::size_t>(width_) * height_, background) {}

void PictureCanvas::blend(int x, int y, Color top) {
    if (top.a <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color& bottom = pixels_[static_cast<std::size_t>(y) * width_ + x];
    if (top.a >= 1) {
        bottom = top;
        return;
    }
    // Colours are stored unmultiplied, so the weighted sum is divided by the new alpha, which is
    // above 0 here because top.a is. White at alpha 0.5 over opaque black gives grey 0.5 at alpha
    // 1; over a clear pixel it stays white at alpha 0.5, with no dark fringe.
    float a = top.a + bottom.a * (1 - top.a);
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    bottom = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

template <class Distance>
void PictureCanvas::fill(float left, float top, float right, float bottom, Color color,
                         Distance distance) {
    // One pixel of margin for the smoothed edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    // Clipping the bounds to the canvas keeps a huge or off-screen shape from looping over pixels
    // that do not exist.
    const int x1 = std::min(width() - 1, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height() - 1, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float cover = sdf::coverage(distance(Vec2{x + 0.5f, y + 0.5f}));
            if (cover > 0) blend(x, y, color.with_alpha(color.a * cover));
        }
    }
}

void PictureCanvas::vertical_gradient(Color top, Color bottom) {
    // At least 1, so a canvas one pixel high does not divide 0 by 0 and takes the top colour.
    const float span = std::max(1, height() - 1);
    for (int y = 0; y < height(); ++y) {
        Color c = lerp(top, bottom, y / span);
        for (int x = 0; x < width(); ++x) blend(x, y, c);
    }
}

void PictureCanvas::circle(Vec2 center, float radius, Color color) {
    fill(center.x - radius, center.y - radius, center.x + radius, center.y + radius, color,
         [&](Vec2 p) { return sdf::circle(p, center, radius); });
}

void PictureCanvas::ring(Vec2 center, float radius, float ring_width, Color color) {
    // The band is centred on `radius`, so the bounds reach half its width further: radius 10 and
    // width 4 need 12.
    const float outer = radius + ring_width * 0.5f;
    fill(center.x - outer, center.y - outer, center.x + outer, center.y + outer, color,
         [&](Vec2 p) { return sdf::ring(sdf::circle(p, center, radius), ring_width * 0.5f); });
}

void PictureCanvas::capsule(Vec2 a, Vec2 b, float radius, Color color) {
    fill(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
         std::max(a.y, b.y) + radius, color, [&](Vec2 p) { return sdf::capsule(p, a, b, radius); });
}

void PictureCanvas::box(Vec2 center, Vec2 half, float corner_radius, Color color) {
    fill(center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y, color,
         [&](Vec2 p) { return sdf::box(p, center, half, corner_radius); });
}

void PictureCanvas::polygon(const std::vector<Vec2>& points, Color color) {
    // Also guards the read of points[0] below.
    if (points.size() < 3) return;
    float l = points[0].x, r = l, t = points[0].y, b = t;
    for (Vec2 p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    fill(l, t, r, b, color, [&](Vec2 p) { return sdf::polygon(p, points); });
}

bool PictureCanvas::text(std::string_view text, Vec2 center, int pixel_size, bool bold, Color color,
                         Color outline, int outline_width, int max_width) {
    const std::filesystem::path font_file = find_font_file(bold);
    if (font_file.empty() || text.empty()) return false;
    const sdl::FontLibrary ttf;
    if (!ttf.ok()) return false;
    bool drawn = false;
    // SDL_ttf reads C strings, and a string_view need not end with a NUL.
    const std::string utf8(text);
    pixel_size = std::clamp(pixel_size, 4, 512);
    if (max_width > 0) {
        // Measured once at the asked size, then scaled in proportion: 400 pixels wide at size 64
        // with a limit of 200 and no outline gives 64 * 200 / 400 = 32. The size never goes below
        // 4, so very long text can still pass the limit.
        if (sdl::FontPtr probe{TTF_OpenFont(font_file.string().c_str(), pixel_size)}) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(probe.get(), utf8.c_str(), &w, &h) == 0 &&
                w + 2 * outline_width > max_width)
                pixel_size = std::max(4, pixel_size * max_width / (w + 2 * outline_width));
        }
    }
    sdl::FontPtr font(TTF_OpenFont(font_file.string().c_str(), pixel_size));
    if (!font) return false;
    // The outline first: the same text, grown by the outline, behind it.
    for (int pass = outline_width > 0 && outline.a > 0 ? 0 : 1; pass < 2; ++pass) {
        TTF_SetFontOutline(font.get(), pass == 0 ? outline_width : 0);
        sdl::SurfacePtr glyphs(
            TTF_RenderUTF8_Blended(font.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs) continue;
        sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) continue;
        const Color tint = pass == 0 ? outline : color;
        // Each pass is centred by its own size, so the larger outline surface lines up with the
        // letters drawn over it.
        const int left = static_cast<int>(std::lround(center.x - rgba->w * 0.5f));
        const int top = static_cast<int>(std::lround(center.y - rgba->h * 0.5f));
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                // The glyphs are white, so only their alpha, the fourth byte, matters; the tint
                // supplies the colour.
                float coverage = px[y * rgba->pitch + x * 4 + 3] / 255.0f;
                if (coverage > 0) blend(left + x, top + y, tint.with_alpha(tint.a * coverage));
            }
        }
        drawn = true;
    }
    return drawn;
}

void PictureCanvas::round_corners(float radius) {
    // Serves as both the centre and the half size, since the box is the whole canvas.
    const Vec2 half{width() * 0.5f, height() * 0.5f};
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            float cover = sdf::coverage(sdf::box(Vec2{x + 0.5f, y + 0.5f}, half, half, radius));
            if (cover >= 1) continue;
            Color& c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Multiplies what is there, so a second call thins the edge again: 0.5 becomes 0.25.
            c.a *= cover;
        }
    }
}

std::shared_ptr<const Picture> PictureCanvas::finish() {
    auto done = std::make_shared<Picture>(width_, height_);
    auto byte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    std::uint8_t* out = done->pixels.data();
    for (Color& c : pixels_) {
        *out++ = byte(c.r);
        *out++ = byte(c.g);
        *out++ = byte(c.b);
        *out++ = byte(c.a);
        // Cleared to transparent, not to the constructor's background.
        c = Color::clear();
    }
    return done;
}

}  // namespace engine
