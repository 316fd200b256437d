// The scene's own fill: which pixels a polygon or triangle covers (each
// once where shapes meet), blended corner colours, translucency, and
// shapes far outside the buffer.
#include "platform/render/internal/span_raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::Color;
using engine::SpanRaster;
using engine::Vec2;

// The raster is built from `words.data()`, and members are initialised in declaration order, so
// `words` has to stay declared above `raster`. Resizing `words` later could move the storage away
// from the pointer the raster was given.
struct Buffer {
    int width, height, pitch;
    std::vector<std::uint32_t> words;
    SpanRaster raster;

    // `extra` adds words to the end of a row that belong to the pitch but not to the width handed
    // to the raster. All words start as opaque black, so an untouched pixel reads 0xFF000000.
    Buffer(int w, int h, int extra = 0)
        : width(w),
          height(h),
          pitch(w + extra),
          words(static_cast<std::size_t>(pitch * h), 0xFF000000u),
          raster(words.data(), w, h, pitch) {}

    // Rows are `pitch` words apart, not `width`, so `x` may run on into the extra words of a row.
    // There is no bounds check.
    std::uint32_t at(int x, int y) const { return words[static_cast<std::size_t>(y * pitch + x)]; }
    // A word is laid out 0xAARRGGBB. `>>` binds tighter than `&`, so the channel is shifted down
    // before it is masked.
    int red(int x, int y) const { return static_cast<int>(at(x, y) >> 16 & 0xFF); }
    int green(int x, int y) const { return static_cast<int>(at(x, y) >> 8 & 0xFF); }
    int blue(int x, int y) const { return static_cast<int>(at(x, y) & 0xFF); }
};

// Signed distance of `p` inside the convex polygon (negative outside), in
// pixels, whatever the winding.
float inside_by(const std::vector<Vec2>& poly, Vec2 p) {
    // Shoelace sum over the edges. Just its sign is used, to learn which way round the corners
    // run.
    float twice_area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        twice_area += a.x * b.y - b.x * a.y;
    }
    const float winding = twice_area > 0 ? 1.0f : -1.0f;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const Vec2 d = b - a;
        // The cross product of the edge and the vector to `p`, divided by the edge's length, is
        // the distance from the edge's line; `winding` makes the inner side positive. For the
        // square (0,0), (10,0), (10,10), (0,10) and p = (5,2), the first edge gives (10 * 2 - 0 *
        // 5) / 10 = 2. Neighbouring corners must differ, or the length is zero.
        const float side = winding * (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.length();
        // The smallest side decides: one negative side is enough to be outside. Outside, near a
        // corner, the size is less than the true distance: for the square from 0 to 10 and p =
        // (-3,-4) the result is -4, not -5. The tests rely on the sign and on a small margin
        // around zero.
        nearest = std::min(nearest, side);
    }
    return nearest;
}

// A warped grid of cells, as a floor's tiles or a ball's faces meet: no
// pixel may be filled twice, and every pixel whose centre is clearly
// inside a cell is filled once; none clearly outside is filled.
struct Tiling {
    const char* name;
    bool as_triangles;  // each cell as two triangles with their own corner colours
};

class RasterTiling : public ::testing::TestWithParam<Tiling> {};

// The sine and cosine terms bend the grid so that its edges cross pixels at many angles, while the
// corners stay within the 96 by 80 buffer: x lies between 4.6 and 90.5, y between 3.5 and 77.2. No
// cell is clipped, so a gap or a double fill comes from the edge rule alone.
TEST_P(RasterTiling, CellsSharingEdgesCoverEachPixelOnce) {
    constexpr int kCells = 5;
    Buffer buffer(96, 80);
    std::array<std::array<Vec2, kCells + 1>, kCells + 1> grid;
    for (int i = 0; i <= kCells; ++i)
        for (int k = 0; k <= kCells; ++k)
            grid[i][k] = {7.3f + 16.1f * static_cast<float>(i) + 2.7f * std::sin(1.7f * k + i),
                          5.6f + 13.9f * static_cast<float>(k) + 2.1f * std::cos(2.3f * i + k)};
    // Green at half alpha shows how often a pixel was filled: 0, 128 once,
    // 191 twice. Red differs from corner to corner (a blended fill).
    std::vector<std::vector<Vec2>> cells;
    for (int i = 0; i < kCells; ++i) {
        for (int k = 0; k < kCells; ++k) {
            // The corners run round the cell in order. Neighbouring cells read their common
            // corners from the same grid entries, so a shared edge has bit-identical ends on both
            // sides, though it is walked in opposite directions.
            const std::vector<Vec2> cell = {grid[i][k], grid[i + 1][k], grid[i + 1][k + 1],
                                            grid[i][k + 1]};
            cells.push_back(cell);
            if (GetParam().as_triangles) {
                // Red goes 0, 0.2, 0.4, 0.6 over corners 0 to 3, which makes the colours differ,
                // while green and alpha are the same at all four. The green count therefore works
                // for triangles just as it does for flat polygons.
                auto corner = [&](int n) { return Color(0.2f * n, 1, 0, 0.5f); };
                // The two triangles meet along the diagonal from corner 0 to corner 2, which adds
                // one more shared edge inside the cell.
                buffer.raster.fill_triangle({cell[0], cell[1], cell[2]},
                                            {corner(0), corner(1), corner(2)});
                buffer.raster.fill_triangle({cell[0], cell[2], cell[3]},
                                            {corner(0), corner(2), corner(3)});
            } else {
                buffer.raster.fill_polygon(cell, Color(0, 1, 0, 0.5f));
            }
        }
    }
    int filled_once = 0;
    for (int y = 0; y < buffer.height; ++y) {
        for (int x = 0; x < buffer.width; ++x) {
            const int g = buffer.green(x, y);
            ASSERT_TRUE(g == 0 || g == 128) << "pixel " << x << "," << y << " green " << g;
            const Vec2 centre{x + 0.5f, y + 0.5f};
            // Starts far below any real distance, so the first cell replaces it. The maximum over
            // the cells is positive when the centre is inside at least one of them.
            float deepest = -1e9f;
            for (const auto& cell : cells) deepest = std::max(deepest, inside_by(cell, centre));
            // Centres within 0.01 of a border may fall either way through float rounding, so they
            // are left out here. The check above still holds for them: filled once at most.
            if (deepest > 0.01f) {
                EXPECT_EQ(g, 128) << "pixel " << x << "," << y;
            } else if (deepest < -0.01f) {
                EXPECT_EQ(g, 0) << "pixel " << x << "," << y;
            }
            filled_once += g == 128;
        }
    }
    // Keeps the test from passing on too small a grid. Unwarped, it spans 80.5 by 69.5 pixels,
    // about 5595.
    EXPECT_GT(filled_once, 5000);
}

// The third argument turns the case's name into the test's suffix. GoogleTest accepts letters,
// digits and underscores there, so a new case's name must have no spaces.
INSTANTIATE_TEST_SUITE_P(Fills, RasterTiling,
                         ::testing::Values(Tiling{"polygons", false}, Tiling{"triangles", true}),
                         [](const auto& tiling) { return std::string(tiling.param.name); });

TEST(SpanRaster, ARoundPolygonCoversWhatIsInsideIt) {
    Buffer buffer(64, 64);
    std::vector<Vec2> ring;
    for (int i = 0; i < 14; ++i) {
        const float t = 2 * engine::kPi * static_cast<float>(i) / 14;
        // The fractional centre and radii keep the outline off the pixel grid. It spans about 11.5
        // to 51.9 across and 15.5 to 45.3 down, well inside the buffer.
        ring.push_back({31.7f + 20.2f * std::cos(t), 30.4f + 14.9f * std::sin(t)});
    }
    buffer.raster.fill_polygon(ring, Color(1, 1, 1));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = inside_by(ring, {x + 0.5f, y + 0.5f});
            if (std::fabs(d) > 0.01f) {
                EXPECT_EQ(buffer.red(x, y), d > 0 ? 255 : 0) << x << "," << y;
            }
        }
    }
}

TEST(SpanRaster, CornerColoursBlendAcrossATriangle) {
    Buffer buffer(120, 120);
    // Colours are judged at pixel centres, so no corner is quite pure. Pixel (0,0) has its centre
    // at (0.5,0.5), where red weighs 1 - 1/120 and gives about 253; green at (118,0) weighs
    // 118.5/120, about 252.
    buffer.raster.fill_triangle({Vec2{0, 0}, Vec2{120, 0}, Vec2{0, 120}},
                                {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
    EXPECT_GE(buffer.red(0, 0), 250);
    EXPECT_GE(buffer.green(118, 0), 245);
    EXPECT_GE(buffer.blue(0, 118), 245);
    // Half way along the top edge: half red, half green.
    EXPECT_NEAR(buffer.red(60, 0), 126, 3);
    // The centre is at x = 60.5, so green weighs 60.5/120, about 128.6, and red is left with about
    // 125.4 because blue already takes 0.5/120.
    EXPECT_NEAR(buffer.green(60, 0), 128, 3);
    // Past the long edge nothing is drawn.
    EXPECT_EQ(buffer.at(100, 100), 0xFF000000u);
}

TEST(SpanRaster, TranslucentColoursBlendOverWhatIsThere) {
    Buffer buffer(8, 8);
    buffer.raster.clear(Color(0, 0, 1));
    buffer.raster.fill_polygon(std::array{Vec2{0, 0}, Vec2{8, 0}, Vec2{8, 8}, Vec2{0, 8}},
                               Color(1, 0, 0, 0.5f));
    // Half of 255 is 127.5, so the tolerance of one allows rounding either way.
    EXPECT_NEAR(buffer.red(4, 4), 128, 1);
    EXPECT_NEAR(buffer.blue(4, 4), 127, 1);
    // A clear colour leaves the pixels as they were.
    buffer.raster.fill_triangle({Vec2{0, 0}, Vec2{8, 0}, Vec2{0, 8}},
                                {Color::clear(), Color::clear(), Color::clear()});
    EXPECT_NEAR(buffer.red(1, 1), 128, 1);
}

TEST(SpanRaster, ShapesFarOffOrBrokenStayInsideTheBuffer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::array<Vec2, 3> points;
        bool fills_all;
    };
    // The huge triangle encloses the buffer, with corners far beyond what a pixel index into it
    // could hold. The line has no area, yet it runs exactly through the pixel centres of the
    // diagonal, and those must stay unfilled.
    const Case cases[] = {
        {"huge", {Vec2{-1e7f, -1e7f}, Vec2{1e7f, -1e6f}, Vec2{0, 1e7f}}, true},
        {"off to the side", {Vec2{-500, 0}, Vec2{-20, 10}, Vec2{-300, 40}}, false},
        {"below", {Vec2{0, 900}, Vec2{30, 1e6f}, Vec2{10, 950}}, false},
        {"not a number", {Vec2{nan, 0}, Vec2{30, 10}, Vec2{10, 20}}, false},
        {"a line", {Vec2{0, 0}, Vec2{16, 16}, Vec2{32, 32}}, false},
    };
    for (const Case& c : cases) {
        // Runs each shape with three equal corner colours and again with a differing second
        // corner, so that both flat and blended fills are covered.
        for (bool smooth : {false, true}) {
            // Words past each row's end belong to someone else.
            Buffer buffer(32, 24, 3);
            for (int y = 0; y < 24; ++y)
                for (int x = 32; x < 35; ++x)
                    buffer.words[static_cast<std::size_t>(y * 35 + x)] = 7;
            const Color second = smooth ? Color(0, 1, 0) : Color(1, 1, 1);
            buffer.raster.fill_triangle({c.points[0], c.points[1], c.points[2]},
                                        {Color(1, 1, 1), second, Color(1, 1, 1)});
            int filled = 0;
            for (int y = 0; y < 24; ++y) {
                // Filled pixels are recognised by their red. In the smooth run just the second
                // corner lacks red, and in the huge case it lies millions of pixels away, so red
                // stays well above zero all over the buffer.
                for (int x = 0; x < 32; ++x) filled += buffer.red(x, y) > 0;
                for (int x = 32; x < 35; ++x) EXPECT_EQ(buffer.at(x, y), 7u) << c.name;
            }
            EXPECT_EQ(filled, c.fills_all ? 32 * 24 : 0) << c.name << (smooth ? " smooth" : "");
        }
    }
}

TEST(SpanRaster, AGradientRunsFromTheFirstRowToTheLast) {
    Buffer buffer(4, 50);
    buffer.raster.fill_vertical_gradient(Color(1, 0, 0), Color(0, 0, 1));
    EXPECT_EQ(buffer.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(buffer.at(3, 49), 0xFF0000FFu);
    // With 50 rows and exact colours at both ends, a row is a step of 1/49. Row 25 has red 255 *
    // 24/49, about 125.
    EXPECT_NEAR(buffer.red(2, 25), 125, 3);
}

}  // namespace
