// The scene's balls and limbs drawn whole (the software fill) against the
// same shapes cut into triangles (what a GPU draws): the same place, size
// and light, seen in the middle of the picture and off to its side, lit
// from different directions. A sign turned round in the light's axes, an
// ellipse drawn out the wrong way or a limb's sides swapped shows here.
#include "platform/render/internal/scene_geometry.h"

#include "platform/render/internal/scene_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/math/quat.h"

namespace {

using engine::Color;
using engine::Mat4;
using engine::SceneGeometry;
using engine::SceneShapes;
using engine::SceneStyle;
using engine::SceneView;
using engine::SpanRaster;
using engine::Vec2;
using engine::Vec3;

constexpr int kSceneWidth = 320, kSceneHeight = 180;
constexpr std::uint32_t kSceneBackground = 0xFF000000u;
// The outline is near black; the shapes' red never gets this dark.
constexpr int kOutlineRedAbove = 40;

SceneView scene_view_from(Vec3 eye, Vec3 target, Vec3 to_light) {
    SceneView view;
    const Mat4 camera = Mat4::trs(eye, engine::Quat::look_rotation(target - eye), Vec3::one());
    view.view = camera.affine_inverse();
    view.projection =
        Mat4::perspective(60, static_cast<float>(kSceneWidth) / kSceneHeight, 0.3f, 100);
    view.screen = {kSceneWidth, kSceneHeight};
    view.camera_position = eye;
    view.focal_pixels = kSceneHeight * 0.5f / std::tan(30 * engine::kDegToRad);
    view.to_light = to_light.normalized();
    view.outline_pixels = 1;
    return view;
}

// The frame's pixels with the shapes `add` makes, drawn as the scene
// renderer draws them.
template <class Add>
std::vector<std::uint32_t> draw_scene(const SceneView& view, SceneShapes shapes, Add add) {
    SceneGeometry geometry;
    geometry.begin(view, shapes);
    SceneStyle style;
    style.outline = Color(0.05f, 0.05f, 0.05f);
    geometry.set_style(style);
    add(geometry);
    std::vector<std::uint32_t> pixels(kSceneWidth * kSceneHeight, kSceneBackground);
    SpanRaster raster(pixels.data(), kSceneWidth, kSceneHeight, kSceneWidth);
    engine::fill_scene(geometry, raster);
    return pixels;
}

struct PictureDifference {
    int covered = 0;      // pixels either picture drew
    int mismatched = 0;   // the shape in one, not in the other
    double mean_red = 0;  // over pixels both drew
    int worst_red = 0;
};

PictureDifference compare_pictures(const std::vector<std::uint32_t>& a,
                                   const std::vector<std::uint32_t>& b) {
    PictureDifference d;
    long long sum = 0;
    int both = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool in_a = a[i] != kSceneBackground, in_b = b[i] != kSceneBackground;
        if (!in_a && !in_b) continue;
        ++d.covered;
        // The outline left aside: the triangles' is round where a ball
        // off the middle is drawn out, and lies outside facets inside the
        // true curve.
        const int red_a = static_cast<int>(a[i] >> 16 & 0xFF),
                  red_b = static_cast<int>(b[i] >> 16 & 0xFF);
        const bool shape_a = in_a && red_a >= kOutlineRedAbove,
                   shape_b = in_b && red_b >= kOutlineRedAbove;
        if (shape_a != shape_b) ++d.mismatched;
        if (!shape_a || !shape_b) continue;
        const int red = std::abs(red_a - red_b);
        sum += red;
        d.worst_red = std::max(d.worst_red, red);
        ++both;
    }
    d.mean_red = both ? static_cast<double>(sum) / both : 0;
    return d;
}

struct ViewCase {
    const char* name;
    Vec3 at;  // where the shapes stand, the camera at (0, 1, 8) looking at (0, 1, 0)
    Vec3 to_light;
};

class WholeShapes : public ::testing::TestWithParam<ViewCase> {};

TEST_P(WholeShapes, LookAsTheirTriangles) {
    const ViewCase& c = GetParam();
    const SceneView view = scene_view_from({0, 1, 8}, {0, 1, 0}, c.to_light);
    const Color skin(0.9f, 0.6f, 0.4f);
    auto ball = [&](SceneGeometry& g) { g.add_sphere(Mat4::identity(), c.at, 0.9f, skin); };
    auto limb = [&](SceneGeometry& g) {
        g.add_limb(c.at + Vec3{-1.2f, -0.8f, 0.3f}, c.at + Vec3{1.1f, 0.9f, -0.4f}, 0.3f, skin);
    };
    const PictureDifference balls = compare_pictures(
        draw_scene(view, SceneShapes::Whole, ball), draw_scene(view, SceneShapes::Triangles, ball));
    const PictureDifference limbs = compare_pictures(
        draw_scene(view, SceneShapes::Whole, limb), draw_scene(view, SceneShapes::Triangles, limb));
    for (const auto& [what, d] : {std::pair{"ball", balls}, std::pair{"limb", limbs}}) {
        SCOPED_TRACE(what);
        EXPECT_GT(d.covered, 600);
        // The facets of the triangles' outline against a true curve.
        EXPECT_LT(d.mismatched, d.covered / 20);
        // Smooth light against corner colours blended across facets.
        EXPECT_LT(d.mean_red, 4.0);
        EXPECT_LT(d.worst_red, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, WholeShapes,
    ::testing::Values(ViewCase{"middle_lit_from_above_left", {0, 1, 0}, {-0.4f, 0.8f, 0.45f}},
                      ViewCase{"middle_lit_from_the_right", {0, 1, 0}, {1, 0.1f, 0.2f}},
                      ViewCase{"far_left_lit_from_behind_the_eye", {-5.5f, 1, -1}, {0.1f, 0.3f, 1}},
                      ViewCase{"upper_right_lit_from_below", {4.5f, 3.2f, 0}, {0.3f, -1, 0.4f}}),
    [](const auto& view_case) { return std::string(view_case.param.name); });

// Drawn whole, a ball is one shape (and its outline), a limb one band.
TEST(WholeShapesCount, ABallAndALimbAreOneShapeEach) {
    const SceneView view = scene_view_from({0, 1, 8}, {0, 1, 0}, {0, 1, 0});
    SceneGeometry geometry;
    geometry.begin(view, SceneShapes::Whole);
    geometry.add_sphere(Mat4::identity(), {0, 1, 0}, 0.5f, Color::white());
    geometry.add_limb({1, 0, 0}, {2, 1, 0}, 0.2f, Color::white());
    EXPECT_EQ(geometry.polygons().size(), 2u);
    EXPECT_EQ(geometry.balls().size(), 1u);
    EXPECT_EQ(geometry.strokes().size(), 1u);
    // A squashed ball, or one reaching past the near plane, is cut into
    // triangles instead.
    geometry.begin(view, SceneShapes::Whole);
    geometry.add_sphere(Mat4::trs({}, engine::Quat::identity(), {1, 0.4f, 1}), {0, 1, 0}, 0.5f,
                        Color::white());
    EXPECT_TRUE(geometry.balls().empty());
    EXPECT_GT(geometry.polygons().size(), 2u);
    geometry.begin(view, SceneShapes::Whole);
    geometry.add_sphere(Mat4::identity(), {0, 1, 7.3f}, 0.5f, Color::white());
    EXPECT_TRUE(geometry.balls().empty());
    EXPECT_GT(geometry.polygons().size(), 2u);
}

// Cut into triangles (a GPU's path), a ball and a limb far off take fewer
// of them than near, each costing a GPU little but a software fill a lot.
TEST(WholeShapesCount, TrianglesThinOutWithDistance) {
    const SceneView view = scene_view_from({0, 1, 8}, {0, 1, 0}, {0, 1, 0});
    auto triangles_at = [&](float z) {
        SceneGeometry geometry;
        geometry.begin(view, SceneShapes::Triangles);
        geometry.add_sphere(Mat4::identity(), {0, 1, z}, 0.5f, Color::white());
        geometry.add_limb({0.5f, 0, z}, {1.5f, 1, z}, 0.15f, Color::white());
        return geometry.triangle_count();
    };
    EXPECT_LT(triangles_at(-40), triangles_at(4) * 3 / 4);
}

}  // namespace
