/*
 * Draws shapes and text on small canvases, then reads single pixels of the picture that finish()
 * returns. Since finish() also empties the canvas, a test reading several pixels keeps that one
 * picture.
 */
#include "platform/render/picture_canvas.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::PictureCanvas;

TEST(PictureCanvas, ShapesCoverTheirPixelsWithSmoothEdgesAndNothingElse) {
    PictureCanvas c(40, 20);
    c.box({10, 10}, {5, 5}, 0, Color(1, 0, 0));
    // Centred on row 10 with size 4, the circle stays well clear of row 1.
    c.circle({30, 10}, 4, Color(0, 0, 1, 0.5f));
    auto p = c.finish();
    EXPECT_EQ(p->pixel(10, 10), Color(1, 0, 0));
    EXPECT_EQ(p->pixel(0, 0).a, 0);
    EXPECT_NEAR(p->pixel(30, 10).a, 0.5f, 0.01f);
    EXPECT_EQ(p->pixel(30, 1).a, 0);
    // The canvas is empty again after finish().
    EXPECT_EQ(c.finish()->pixel(10, 10).a, 0);
}

TEST(PictureCanvas, BlendsOverWhatIsThere) {
    PictureCanvas c(4, 4, Color(0, 0, 0));
    // Half-opaque white over opaque black gives 0.5 * 1 + 0.5 * 0 = 0.5, and alpha stays 1.
    c.box({2, 2}, {2, 2}, 0, Color(1, 1, 1, 0.5f));
    Color mid = c.finish()->pixel(1, 1);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(mid.a, 1);
}

TEST(PictureCanvas, TextIsDrawnAndShrunkToFit) {
    PictureCanvas wide(400, 60);
    ASSERT_TRUE(wide.text("KRAVOK", {200, 30}, 40, true, Color::white()));
    PictureCanvas narrow(400, 60);
    // The last argument, 80, caps the width; uncapped, the same text spans over 100 columns.
    narrow.text("KRAVOK", {200, 30}, 40, true, Color::white(), Color::clear(), 0, 80);
    auto columns = [](const engine::Picture& p) {
        int first = p.width, last = -1;
        for (int x = 0; x < p.width; ++x)
            for (int y = 0; y < p.height; ++y)
                if (p.pixel(x, y).a > 0.5f) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last - first + 1;
    };
    EXPECT_GT(columns(*wide.finish()), 100);
    EXPECT_LE(columns(*narrow.finish()), 80);
}

TEST(PictureCanvas, RoundCornersClearTheCorners) {
    PictureCanvas c(64, 64, Color(0, 1, 0));
    c.round_corners(16);
    auto p = c.finish();
    EXPECT_EQ(p->pixel(0, 0).a, 0);
    EXPECT_EQ(p->pixel(63, 63).a, 0);
    EXPECT_EQ(p->pixel(32, 32).a, 1);
    // The top edge is straight from 16 to 48, so its middle stays opaque.
    EXPECT_EQ(p->pixel(32, 0).a, 1);
}

}  // namespace
