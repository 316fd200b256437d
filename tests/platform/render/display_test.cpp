// Headless drawing read back pixel by pixel: the sky, a lit box, painter's
// order, hidden renderers, shadows, screenshots.
#include "platform/render/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/render/light.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using render_test::RenderWorld;
namespace fs = std::filesystem;

bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

TEST_F(RenderWorld, WithoutACameraTheFrameIsCleared) {
    const engine::Picture& f = frame();
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 360);
    EXPECT_TRUE(near(f.pixel(320, 180), Color::hex(0x101418)));
}

TEST_F(RenderWorld, ABoxInFrontOfTheCameraIsLitByTheDefaultLight) {
    engine::Camera& cam = camera({0, 0, 5}, true);
    box({0, 0, 0}, Color(1, 0, 0));
    const engine::Picture& f = frame();
    // Its front face looks at the camera, half turned to the light:
    // ambient 0.45 plus 0.55 of the light's cosine (about 0.5).
    Color c = f.pixel(320, 180);
    EXPECT_NEAR(c.r, 0.72f, 0.03f);
    EXPECT_LT(c.g, 0.02f);
    // Sky: its top colour in the first row, its horizon colour in the last.
    EXPECT_TRUE(near(f.pixel(5, 0), cam.sky_top));
    EXPECT_TRUE(near(f.pixel(5, 359), cam.sky_horizon, 0.04f));
    // The box's edge: half a unit at 4.5 units is 360/2 * 0.5 / (4.5 tan 30) = 34.6 pixels.
    EXPECT_NEAR(f.pixel(320 + 32, 180).r, 0.72f, 0.03f);
    EXPECT_FALSE(near(f.pixel(320 + 38, 180), c));
    EXPECT_EQ(display->scene_stats().renderers_drawn, 1);
}

TEST_F(RenderWorld, ALightTurnedAwayLeavesOnlyTheAmbientShare) {
    camera();
    box({0, 0, 0}, Color(1, 1, 1));
    auto& sun = world.create_object("Sun");
    sun.transform().set_forward({0, 0, 1});  // shining away from the camera
    auto& light = sun.add_component<engine::Light>();
    light.ambient = 0.3f;
    light.color = Color(1, 0.5f, 1);
    Color c = frame().pixel(320, 180);
    EXPECT_NEAR(c.r, 0.3f, 0.02f);
    EXPECT_NEAR(c.g, 0.15f, 0.02f);
}

TEST_F(RenderWorld, NearerPrimitivesCoverFartherOnesWhateverTheOrderMade) {
    camera();
    box({0, 0, 2}, Color(0, 1, 0), {0.4f, 0.4f, 0.4f});  // made first, nearer
    box({0, 0, -2}, Color(0, 0, 1), {4, 4, 1});          // made second, behind it
    const engine::Picture& f = frame();
    EXPECT_GT(f.pixel(320, 180).g, 0.5f);
    EXPECT_LT(f.pixel(320, 180).b, 0.1f);
    EXPECT_GT(f.pixel(320, 100).b, 0.5f);  // the far box around it
}

TEST_F(RenderWorld, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    camera();
    engine::BoxRenderer& blinking = box({0, 0, 0}, Color(1, 0, 0));
    engine::BoxRenderer& hidden = box({1.5f, 0, 0}, Color(0, 1, 0));
    hidden.game_object().set_active(false);
    blinking.set_enabled(false);
    const engine::Picture& off = frame();
    EXPECT_LT(off.pixel(320, 180).r, 0.5f);
    blinking.set_enabled(true);
    EXPECT_GT(frame().pixel(320, 180).r, 0.5f);
    EXPECT_EQ(display->scene_stats().renderers_drawn, 1);
}

TEST_F(RenderWorld, OffScreenRenderersAreCulledByTheViewVolume) {
    camera();
    box({0, 0, 0}, Color(1, 0, 0));
    box({40, 0, 0}, Color(1, 0, 0));
    box({0, 0, 9}, Color(1, 0, 0));  // behind the camera
    frame();
    EXPECT_EQ(display->scene_stats().renderers_drawn, 1);
    EXPECT_EQ(display->scene_stats().renderers_culled, 2);
}

TEST_F(RenderWorld, GroundReachingBehindTheCameraIsClippedNotLost) {
    camera({0, 1, 5}, true);
    auto& g = world.create_object("Ground").add_component<engine::GroundRenderer>();
    g.size = {100, 100};  // far beyond the view on every side
    g.color = Color(0.2f, 0.6f, 0.2f);
    const engine::Picture& f = frame();
    EXPECT_GT(f.pixel(320, 350).g, 0.3f);  // the bottom of the view is ground
    EXPECT_LT(f.pixel(320, 350).r, 0.25f);
    EXPECT_GT(f.pixel(320, 10).b, 0.5f);  // the top is still sky
}

TEST_F(RenderWorld, BlobShadowsDarkenTheGroundBelowAndFadeWithHeight) {
    camera({0, 3, 5});
    world.find("Main Camera")->transform().look_at({0, 0, 0});
    auto& g = world.create_object("Ground").add_component<engine::GroundRenderer>();
    g.color = Color(0.8f, 0.8f, 0.8f);
    auto& unit = world.create_object("Unit");
    unit.transform().set_position({0, 0, 0});
    unit.add_component<engine::BlobShadowRenderer>().radius = 0.8f;
    float lit = 0;
    {
        unit.set_active(false);
        lit = frame().pixel(320, 180).r;
        unit.set_active(true);
    }
    float under = frame().pixel(320, 180).r;
    EXPECT_LT(under, lit * 0.7f);
    unit.transform().set_position({0, 2, 0});  // jumping: the shadow stays on the ground, paler
    float jumping = frame().pixel(320, 180).r;
    EXPECT_GT(jumping, under);
    EXPECT_LT(jumping, lit);
}

TEST_F(RenderWorld, LimbsAndSpheresDrawAsRoundedShapes) {
    camera();
    auto& o = world.create_object("Arm");
    auto& limb = o.add_component<engine::LimbRenderer>();
    limb.start = {1, 0, 0};
    limb.end = {-1, 0, 0};
    limb.radius = 0.1f;
    limb.color = Color(1, 1, 0);
    auto& head = world.create_object("Head").add_component<engine::SphereRenderer>();
    head.game_object().transform().set_position({0, 1, 0});
    head.radius = 0.3f;
    head.color = Color(0, 1, 1);
    const engine::Picture& f = frame();
    EXPECT_GT(f.pixel(320, 180).r, 0.5f);       // the limb crosses the centre
    EXPECT_GT(f.pixel(320 + 60, 180).g, 0.5f);  // along its length
    EXPECT_LT(f.pixel(320, 180 - 20).r, 0.5f);  // but it is thin
    EXPECT_GT(f.pixel(320, 180 - 62).b, 0.3f);  // the head above
    EXPECT_LT(f.pixel(320, 180 - 62).r, 0.2f);
}

// Two figures of two limbs each, one a little behind the other: each is
// drawn whole, so the nearer one's limbs cover the farther one's even where
// a far limb is nearer than the near figure's other limb.
TEST_F(RenderWorld, AnObjectTreeIsDrawnWholeInFrontOfAFartherOne) {
    camera();
    auto figure = [&](const char* name, float z, float reach, Color color) {
        auto& root = world.create_object(name);
        root.transform().set_position({0, 0, z});
        for (float y : {0.1f, -0.1f}) {
            auto& part = world.create_object("limb", &root.transform());
            auto& limb = part.add_component<engine::LimbRenderer>();
            limb.start = {-1, y, reach};
            limb.end = {1, y, reach};
            limb.radius = 0.15f;
            limb.color = color;
        }
        return &root;
    };
    figure("near", 0.5f, 0, Color(1, 0, 0));
    // The far figure's limbs reach forward past the near figure's root.
    figure("far", 0, 0.8f, Color(0, 0, 1));
    const engine::Picture& f = frame();
    EXPECT_GT(f.pixel(320, 180 - 8).r, 0.5f) << "the near figure in front";
    EXPECT_LT(f.pixel(320, 180 - 8).b, 0.2f);
}

TEST_F(RenderWorld, LimbsReadAsTubesWithADarkOutline) {
    camera().background = Color(0.5f, 0.5f, 0.5f);
    auto& o = world.create_object("Arm");
    auto& limb = o.add_component<engine::LimbRenderer>();
    limb.start = {1, 0, 0};
    limb.end = {-1, 0, 0};
    limb.radius = 0.2f;
    limb.color = Color(0.9f, 0.9f, 0.9f);
    // Up from the middle to the limb's edge, then just past it.
    auto edge_of = [](const engine::Picture& f) {
        int y = 180;
        while (y > 0 && f.pixel(320, y - 1).r > 0.55f) --y;
        return y;
    };
    const engine::Picture& plain = frame();
    const int top = edge_of(plain);
    ASSERT_LT(top, 175);
    const float middle = plain.pixel(320, 180).r;
    const int half = 180 - top;
    const float darker_edge =
        std::min(plain.pixel(320, 180 - half * 3 / 4).r, plain.pixel(320, 180 + half * 3 / 4).r);
    EXPECT_GT(middle, darker_edge + 0.05f) << "shaded across its width, not flat";
    EXPECT_NEAR(plain.pixel(320, top - 2).r, 0.5f, 0.05f) << "no rim without an outline colour";

    limb.outline = Color(0, 0, 0);
    const engine::Picture& outlined = frame();
    EXPECT_EQ(edge_of(outlined), top) << "the limb itself keeps its size";
    EXPECT_LT(outlined.pixel(320, top - 1).r, 0.2f) << "a dark rim round it";
    EXPECT_NEAR(outlined.pixel(320, top - 5).r, 0.5f, 0.05f) << "a thin one";
    EXPECT_NEAR(outlined.pixel(320, 180).r, middle, 0.02f);

    limb.flash = 1;
    EXPECT_GT(frame().pixel(320, 180 + half / 2).r, 0.97f) << "a flash turns it white";
}

// Round shapes small on screen are drawn with fewer triangles (each costs
// the software renderer as much as many pixels) and still look round.
TEST_F(RenderWorld, FartherRoundShapesTakeFewerTrianglesAndStayRound) {
    camera();
    auto& o = world.create_object("Figure");
    auto& head = o.add_component<engine::SphereRenderer>();
    head.radius = 0.3f;
    head.color = Color(0, 1, 1);
    head.outline = Color(0, 0, 0);
    auto& arm = world.create_object("Arm", &o.transform()).add_component<engine::LimbRenderer>();
    arm.start = {0.4f, -0.6f, 0};
    arm.end = {1.4f, -0.6f, 0};
    arm.radius = 0.1f;
    arm.color = Color(1, 1, 0);
    arm.outline = Color(0, 0, 0);
    frame();
    const int near_triangles = display->scene_stats().triangles;
    o.transform().set_position({0, 0, -10});
    const engine::Picture& far = frame();
    EXPECT_LT(display->scene_stats().triangles, near_triangles * 3 / 4);
    // Three times farther: the head as wide as it should be, and dark just
    // outside it.
    EXPECT_GT(far.pixel(320, 180).b, 0.3f);
    int left = 320, right = 320;
    while (far.pixel(left - 1, 180).b > 0.3f) --left;
    while (far.pixel(right + 1, 180).b > 0.3f) ++right;
    // 0.3 units at 15 from a 60-degree camera 360 pixels high: 12 across.
    EXPECT_NEAR(right - left + 1, 12, 1.5);
    EXPECT_LT(far.pixel(left - 1, 180).b, 0.2f) << "the outline round it";
}

TEST(Screenshot, WrittenAtTheAskedFrameAsAPng) {
    fs::path file =
        fs::temp_directory_path() / ("kravok_shot_" + std::to_string(::getpid()) + ".png");
    testing_support::TestWorld world;
    auto options = render_test::small_headless(320, 180);
    options.draw_every_frame = false;
    options.screenshot_path = file;
    options.screenshot_frame = 3;
    auto& display = world.add_service<engine::Display>(options);
    world.run_frames(2);
    EXPECT_FALSE(fs::exists(file));
    world.run_frames(2);
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    auto picture = engine::decode_picture(bytes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 180);
    EXPECT_TRUE(display.finish());
    fs::remove(file);
}

TEST(Screenshot, ARunEndingBeforeTheFrameReportsFailure) {
    fs::path file =
        fs::temp_directory_path() / ("kravok_never_" + std::to_string(::getpid()) + ".png");
    testing_support::TestWorld world;
    auto options = render_test::small_headless(320, 180);
    options.screenshot_path = file;
    options.screenshot_frame = 50;
    auto& display = world.add_service<engine::Display>(options);
    world.run_frames(3);
    engine::LogCapture log;
    EXPECT_FALSE(display.finish());
    EXPECT_TRUE(log.contains("ended before frame 50"));
    EXPECT_FALSE(fs::exists(file));
}

TEST(Screenshot, HeadlessRunsDrawOnlyTheFramesAScreenshotNeeds) {
    testing_support::TestWorld world;
    auto options = render_test::small_headless(320, 180);
    options.draw_every_frame = false;
    auto& display = world.add_service<engine::Display>(options);
    auto& cam = world.create_object("Camera").add_component<engine::Camera>();
    world.run_frames(1);
    EXPECT_FALSE(display.drawing());
    EXPECT_EQ(cam.pixel_size(), (engine::Vec2{320, 180}));  // the window's, drawn or not
    display.set_draw_every_frame(true);
    world.run_frames(1);
    EXPECT_TRUE(display.drawing());
}

// A window stays hidden until its first frame is presented, so a run that
// ends before one (an unknown scene) never flashes an empty window.
TEST(DisplayWindow, ShowsFromTheFirstFramePresented) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    testing_support::TestWorld world;
    engine::DisplayOptions o;
    o.width = 64;
    o.height = 36;
    auto& display = world.add_service<engine::Display>(o);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_TRUE(display.ok());
    EXPECT_FALSE(display.window_shown());
    world.run_frames(1);
    EXPECT_TRUE(display.window_shown());
}

}  // namespace
