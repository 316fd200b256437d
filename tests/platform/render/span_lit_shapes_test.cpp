// Balls and limbs filled whole: which pixels they cover (what a polygon of
// the same outline would, an ellipse's inside), and their light: the
// middle, the edges, the round ends meeting the straight part without a
// seam, the flash and translucency.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/render/internal/span_raster.h"

namespace {

using engine::Color;
using engine::ScreenEllipse;
using engine::ScreenStroke;
using engine::SpanRaster;
using engine::SurfaceLight;
using engine::Vec2;
using engine::Vec3;

constexpr std::uint32_t kLitBackground = 0xFF000000u;

struct LitBuffer {
    int width, height;
    std::vector<std::uint32_t> words;
    SpanRaster raster;

    LitBuffer(int w, int h)
        : width(w),
          height(h),
          words(static_cast<std::size_t>(w * h), kLitBackground),
          raster(words.data(), w, h, w) {}

    std::uint32_t at(int x, int y) const { return words[static_cast<std::size_t>(y * width + x)]; }
    int red(int x, int y) const { return static_cast<int>(at(x, y) >> 16 & 0xFF); }
    int green(int x, int y) const { return static_cast<int>(at(x, y) >> 8 & 0xFF); }
    int blue(int x, int y) const { return static_cast<int>(at(x, y) & 0xFF); }
    bool drawn(int x, int y) const { return at(x, y) != kLitBackground; }
};

// A grey surface under a white light, no flash.
SurfaceLight grey_surface(float ambient = 0.4f) {
    SurfaceLight light;
    light.lit = Color(0.8f, 0.8f, 0.8f);
    light.ambient = ambient;
    return light;
}

int light_byte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The outline SceneGeometry gives a limb: half a circle round each end.
std::vector<Vec2> stroke_outline(const ScreenStroke& s, int steps = 8) {
    Vec2 u = s.end - s.start;
    const float length = u.length();
    u = length > 1e-3f ? u / length : Vec2{1, 0};
    const Vec2 v{-u.y, u.x};
    std::vector<Vec2> ring;
    for (int i = 0; i <= steps; ++i) {
        const float t = engine::kPi / 2 + engine::kPi * static_cast<float>(i) / steps;
        ring.push_back(s.start + (u * std::cos(t) + v * std::sin(t)) * s.start_radius);
    }
    for (int i = 0; i <= steps; ++i) {
        const float t = -engine::kPi / 2 + engine::kPi * static_cast<float>(i) / steps;
        ring.push_back(s.end + (u * std::cos(t) + v * std::sin(t)) * s.end_radius);
    }
    return ring;
}

ScreenStroke lit_stroke(Vec2 start, Vec2 end, float start_radius, float end_radius) {
    ScreenStroke s;
    s.start = start;
    s.end = end;
    s.start_radius = start_radius;
    s.end_radius = end_radius;
    s.middle_lambert = 1;
    s.rim = {0.3f, -0.2f, 0.5f};
    return s;
}

// Strokes cover exactly the pixels a one-colour polygon of their outline
// does (the same rule for a pixel's centre), at any slant and taper.
TEST(SpanLitShapes, AStrokeCoversWhatItsOutlineCovers) {
    const ScreenStroke strokes[] = {
        lit_stroke({20.3f, 15.6f}, {70.8f, 60.1f}, 9.2f, 6.4f),    // slanted, tapering
        lit_stroke({45.5f, 8.2f}, {45.5f, 70.7f}, 7.5f, 7.5f),     // upright
        lit_stroke({5.1f, 40.4f}, {88.9f, 41.3f}, 5.3f, 11.8f),    // nearly level
        lit_stroke({47.2f, 38.9f}, {47.2f, 38.9f}, 12.6f, 12.6f),  // end on: a dot
        lit_stroke({-30, 40}, {130, 45}, 20, 20),                  // past both sides
    };
    for (const ScreenStroke& s : strokes) {
        const std::vector<Vec2> outline = stroke_outline(s);
        LitBuffer lit(96, 80), flat(96, 80);
        lit.raster.fill_lit_stroke(outline, s, grey_surface());
        flat.raster.fill_polygon(outline, Color::white());
        int covered = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 96; ++x) {
                ASSERT_EQ(lit.drawn(x, y), flat.drawn(x, y))
                    << "pixel " << x << "," << y << " of the stroke from " << s.start.x << ","
                    << s.start.y;
                covered += lit.drawn(x, y);
            }
        }
        EXPECT_GT(covered, 200);
    }
}

// Across a limb: the middle line in the middle's light, each edge nearing
// its own rim's; along the limb and round its ends the colour changes
// smoothly (no seam where an end meets the straight part).
TEST(SpanLitShapes, AStrokeIsLitAcrossAndHasNoSeams) {
    ScreenStroke s = lit_stroke({20, 40}, {100, 40}, 14, 14);
    s.middle_lambert = 1;
    s.rim = {0.2f, 0.6f, 0.3f};  // the +v side (down the screen) lit, the other dark
    const SurfaceLight light = grey_surface();
    LitBuffer buffer(128, 80);
    buffer.raster.fill_lit_stroke(stroke_outline(s, 12), s, light);
    EXPECT_NEAR(buffer.red(60, 40), light_byte(light.at(1).r), 2) << "the middle line";
    // Near the edges: 13 of 14 radii out, most of the way to each rim.
    const int lower_edge = light_byte(light.at(0.8f).r), upper_edge = light_byte(light.at(0).r);
    EXPECT_NEAR(buffer.red(60, 53),
                light_byte(light.at(1).r) + (lower_edge - light_byte(light.at(1).r)) * 13.5f / 14,
                3);
    EXPECT_NEAR(buffer.red(60, 26),
                light_byte(light.at(1).r) + (upper_edge - light_byte(light.at(1).r)) * 13.5f / 14,
                3);
    EXPECT_GT(buffer.red(60, 50), buffer.red(60, 30)) << "the lit side is the lit one";
    // Neighbours inside the shape differ by little anywhere.
    for (int y = 28; y < 52; ++y) {
        for (int x = 8; x < 112; ++x) {
            if (!buffer.drawn(x, y) || !buffer.drawn(x + 1, y) || !buffer.drawn(x, y + 1)) continue;
            EXPECT_LE(std::abs(buffer.red(x, y) - buffer.red(x + 1, y)), 14) << x << "," << y;
            EXPECT_LE(std::abs(buffer.red(x, y) - buffer.red(x, y + 1)), 14) << x << "," << y;
        }
    }
}

TEST(SpanLitShapes, FlashAndTranslucencyReachEveryPixel) {
    const ScreenStroke s = lit_stroke({16, 30}, {60, 34}, 8, 6);
    const std::vector<Vec2> outline = stroke_outline(s);
    {
        SurfaceLight light = grey_surface();
        light.flash = Color(1, 0, 0);
        light.flash_amount = 1;
        LitBuffer buffer(80, 64);
        buffer.raster.fill_lit_stroke(outline, s, light);
        buffer.raster.fill_lit_ball({{40, 50}, {1, 0}, 6, 6}, {0, 0, 1}, light);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 80; ++x)
                if (buffer.drawn(x, y)) {
                    ASSERT_EQ(buffer.at(x, y), 0xFFFF0000u) << x << "," << y;
                }
    }
    {
        SurfaceLight light = grey_surface(1);  // all ambient: 0.8 grey everywhere
        light.lit.a = 0.5f;
        LitBuffer buffer(80, 64);
        for (std::uint32_t& w : buffer.words) w = 0xFF0000FFu;
        buffer.raster.fill_lit_stroke(outline, s, light);
        buffer.raster.fill_lit_ball({{40, 50}, {1, 0}, 6, 6}, {0, 0, 1}, light);
        int blended = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (buffer.at(x, y) == 0xFF0000FFu) continue;
                EXPECT_NEAR(buffer.red(x, y), 102, 2) << x << "," << y;
                EXPECT_NEAR(buffer.blue(x, y), 230, 2) << x << "," << y;
                ++blended;
            }
        }
        EXPECT_GT(blended, 400);
    }
}

// An ellipse covers the pixels whose centres lie inside it, round or drawn
// out at a slant, and nothing outside the buffer.
TEST(SpanLitShapes, AnEllipseCoversItsInside) {
    const float slant = 0.5f;
    const ScreenEllipse ellipses[] = {
        {{40.3f, 30.7f}, {1, 0}, 17.2f, 17.2f},
        {{50.6f, 40.2f}, {std::cos(slant), std::sin(slant)}, 30.5f, 12.1f},
        {{2, 70}, {0, 1}, 20, 9},  // cut by the buffer's edges
    };
    for (const ScreenEllipse& e : ellipses) {
        for (bool lit : {false, true}) {
            LitBuffer buffer(96, 80);
            if (lit) {
                buffer.raster.fill_lit_ball(e, {0, 0, 1}, grey_surface());
            } else {
                buffer.raster.fill_ellipse(e, Color::white());
            }
            int covered = 0;
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 96; ++x) {
                    const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - e.center;
                    const float along = dot(d, e.axis) / e.radius_along;
                    const float across = dot(d, Vec2{-e.axis.y, e.axis.x}) / e.radius_across;
                    const float q = along * along + across * across;
                    if (q < 0.98f) {
                        EXPECT_TRUE(buffer.drawn(x, y)) << x << "," << y;
                    } else if (q > 1.02f) {
                        EXPECT_FALSE(buffer.drawn(x, y)) << x << "," << y;
                    }
                    covered += buffer.drawn(x, y);
                }
            }
            EXPECT_GT(covered, 100);
        }
    }
    // Broken ellipses draw nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LitBuffer buffer(16, 16);
    buffer.raster.fill_ellipse({{nan, 4}, {1, 0}, 5, 5}, Color::white());
    buffer.raster.fill_ellipse({{8, 8}, {1, 0}, 0, 5}, Color::white());
    buffer.raster.fill_lit_ball({{8, 8}, {nan, 0}, 5, 5}, {0, 0, 1}, grey_surface());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_FALSE(buffer.drawn(x, y)) << x << "," << y;
}

// A ball is brightest where its face turns to the light: towards the
// viewer in the middle, and off to the side the light comes from.
TEST(SpanLitShapes, ABallIsLitWhereItFacesTheLight) {
    const SurfaceLight light = grey_surface();
    {
        LitBuffer buffer(64, 64);
        buffer.raster.fill_lit_ball({{32, 32}, {1, 0}, 24, 24}, {0, 0, 1}, light);
        EXPECT_NEAR(buffer.red(32, 32), light_byte(light.at(1).r), 1);
        EXPECT_NEAR(buffer.red(32, 9), light_byte(light.at(0.3f).r), 12) << "the rim faces away";
        EXPECT_EQ(buffer.red(10, 32), buffer.red(53, 32)) << "lit evenly round the middle";
    }
    {
        // Light from along the axis: the side the axis points to is lit.
        LitBuffer buffer(64, 64);
        const Vec2 axis{0.6f, 0.8f};
        buffer.raster.fill_lit_ball({{32, 32}, axis, 24, 20}, {1, 0, 0}, light);
        const Vec2 lit_side = Vec2{32, 32} + axis * 18, dark_side = Vec2{32, 32} - axis * 18;
        EXPECT_GT(buffer.red(static_cast<int>(lit_side.x), static_cast<int>(lit_side.y)),
                  light_byte(light.at(0.6f).r));
        EXPECT_EQ(buffer.red(static_cast<int>(dark_side.x), static_cast<int>(dark_side.y)),
                  light_byte(light.at(0).r));
    }
}

}  // namespace
