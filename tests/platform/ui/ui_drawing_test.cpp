// What the UI puts on screen, read back from headless frames: a small scene
// with a box and a label, fill amounts, draw order, cached text and the
// immediate-mode passes on top.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/ui/demo_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using ui_test::DrawnUiWorld;

int bright_pixels(const engine::Picture& p, engine::Rect area) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y)
        for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
            Color c = p.pixel(x, y);
            n += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    return n;
}

class DrawingPass : public engine::Component {
  public:
    std::function<void(engine::Gui&)> pass;
    void on_gui() override { pass(*engine::Gui::of(world())); }
};

TEST_F(DrawnUiWorld, HeadlessScreenshotOfABoxAndALabel) {
    auto& cam_object = world.create_object("Main Camera");
    cam_object.set_tag("MainCamera");
    cam_object.transform().set_position({0, 0, 5});
    cam_object.transform().set_forward({0, 0, -1});
    cam_object.add_component<engine::Camera>().draw_sky = false;
    auto& box = world.create_object("Box").add_component<engine::BoxRenderer>();
    box.color = Color(0.1f, 0.3f, 1.0f);
    engine::create_label(world, canvas->transform(), "KRAVOK", {0, 1}, {200, -60}, {400, 100}, 64);

    world.run_frames(1);
    const engine::Picture& f = *display->last_frame();
    ASSERT_EQ(f.width, 1280);
    Color centre = f.pixel(640, 360);
    EXPECT_GT(centre.b, 0.6f);  // the box, lit
    EXPECT_LT(centre.r, 0.15f);
    EXPECT_TRUE(f.pixel(640, 600).b < 0.25f);  // the background below it
    // The label: white glyphs in its rectangle (0..400 x 10..110), none outside.
    EXPECT_GT(bright_pixels(f, {0, 10, 400, 100}), 800);
    EXPECT_EQ(bright_pixels(f, {0, 200, 400, 100}), 0);
}

TEST_F(DrawnUiWorld, FilledImagesShowTheirShareFromTheOrigin) {
    auto& bar = engine::create_image(world, canvas->transform(), "Bar", {0, 1}, {200, -100},
                                     {400, 40}, Color(1, 0, 0));
    bar.set_type(engine::ImageType::Filled);
    bar.set_fill_amount(0.25f);
    world.run_frames(1);
    const engine::Picture* f = display->last_frame().get();
    EXPECT_GT(f->pixel(50, 100).r, 0.9f);   // inside the first quarter (0..100)
    EXPECT_LT(f->pixel(150, 100).r, 0.5f);  // past it
    bar.fill_origin = 1;                    // from the right
    world.run_frames(1);
    f = display->last_frame().get();
    EXPECT_LT(f->pixel(50, 100).r, 0.5f);
    EXPECT_GT(f->pixel(350, 100).r, 0.9f);
    bar.fill_method = engine::FillMethod::Radial360;
    bar.fill_origin = 2;  // from the top, clockwise: the upper right quarter
    world.run_frames(1);
    f = display->last_frame().get();
    EXPECT_GT(f->pixel(260, 90).r, 0.9f);
    EXPECT_LT(f->pixel(140, 90).r, 0.5f);
    bar.set_fill_amount(0);
    world.run_frames(1);
    EXPECT_LT(display->last_frame()->pixel(260, 90).r, 0.5f);
}

TEST_F(DrawnUiWorld, LaterElementsAndTheImmediatePassesCoverEarlierOnes) {
    engine::create_image(world, canvas->transform(), "Under", {0, 1}, {100, -100}, {100, 100},
                         Color(1, 0, 0));
    engine::create_image(world, canvas->transform(), "Over", {0, 1}, {120, -100}, {100, 100},
                         Color(0, 1, 0));
    auto& p = world.create_object("DrawingPass").add_component<DrawingPass>();
    p.pass = [](engine::Gui& pass_gui) {
        engine::GuiStyle blue;
        blue.background_color = Color(0, 0, 1);
        pass_gui.box({150, 90, 20, 20}, blue);
    };
    world.run_frames(1);
    const engine::Picture& f = *display->last_frame();
    EXPECT_GT(f.pixel(60, 100).r, 0.9f);   // only the first
    EXPECT_GT(f.pixel(100, 100).g, 0.9f);  // both: the second wins
    EXPECT_GT(f.pixel(160, 100).b, 0.9f);  // the immediate pass on top of all
}

TEST_F(DrawnUiWorld, LabelsAreRenderedOnceAndRecolouredForFree) {
    engine::Text& label =
        engine::create_label(world, canvas->transform(), "Score 10", {0.5f, 0.5f}, {}, {300, 60});
    world.run_frames(1);
    engine::TextCache& cache = display->painter()->text_cache();
    int renders = cache.renders();
    world.run_frames(5);
    label.color = Color(1, 0.2f, 0.2f);
    world.run_frames(2);
    EXPECT_EQ(cache.renders(), renders);
    label.set_text("Score 11");
    world.run_frames(1);
    EXPECT_EQ(cache.renders(), renders + 1);
    label.font_size = 30;
    world.run_frames(1);
    EXPECT_EQ(cache.renders(), renders + 2);
}

// A label that pops (its scale runs from 1.35 back to 1 in a few frames, as
// the combo counter's does) is rendered once and drawn larger, not rendered
// at each size on the way; without the zoom it is rendered at every size.
TEST_F(DrawnUiWorld, APoppingLabelIsRenderedOnceAndDrawnLarger) {
    engine::Text& label =
        engine::create_label(world, canvas->transform(), "12 HITS", {0.5f, 0.5f}, {}, {600, 200});
    label.font_size = 40;
    label.alignment = engine::TextAnchor::MiddleCenter;
    engine::TextCache& cache = display->painter()->text_cache();
    const engine::Rect whole{0, 0, 1280, 720};
    for (bool zoom : {true, false}) {
        label.scale_by_zoom = zoom;
        label.transform().set_local_scale({1, 1, 1});
        world.run_frames(2);
        const int at_rest = bright_pixels(*display->last_frame(), whole);
        const int renders = cache.renders();
        for (float s : {1.35f, 1.3f, 1.2f, 1.1f}) {
            label.transform().set_local_scale({s, s, 1});
            world.run_frames(1);
        }
        label.transform().set_local_scale({1.35f, 1.35f, 1});
        world.run_frames(1);
        const int popped = bright_pixels(*display->last_frame(), whole);
        if (zoom) {
            EXPECT_EQ(cache.renders(), renders) << "the pop rendered the text again";
        } else {
            EXPECT_GE(cache.renders(), renders + 3) << "each size its own rendering";
        }
        EXPECT_GT(popped, at_rest * 3 / 2) << (zoom ? "zoomed" : "resized") << " text not larger";
    }
}

TEST_F(DrawnUiWorld, TheUiFollowsTheWindowSize) {
    auto& o = world.create_object("Probe");
    (void)o;
    world.run_frames(1);
    EXPECT_EQ(canvas->screen_size(), display->size());
    EXPECT_EQ(display->size(), (Vec2{1280, 720}));
}

TEST_F(DrawnUiWorld, TheDemoScenesButtonCountsPressesAndRecoloursTheCrate) {
    engine::build_render_demo(world);
    world.run_frames(2);
    auto* crate = world.find("Crate")->get_component<engine::BoxRenderer>();
    Color before = crate->color;
    tap({1060, 640});  // the button's centre, 220 units in from the right and 80 up
    engine::Text* counter = nullptr;
    for (engine::Text* t : world.find_objects_of_type<engine::Text>())
        if (t->text().rfind("Presses", 0) == 0) counter = t;
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), "Presses: 1");
    EXPECT_NE(crate->color, before);
    EXPECT_EQ(display->scene_stats().renderers_culled, 0);  // everything of it is in view
}

// A notice for the player is drawn over everything else, across the top,
// and goes once its time is up.
TEST_F(DrawnUiWorld, ANoticeIsDrawnOnTopAcrossTheScreenForItsTime) {
    auto& cover = world.create_object("Cover").add_component<DrawingPass>();
    cover.pass = [](engine::Gui& g) {
        engine::GuiStyle white;
        white.background_color = Color::white();
        g.box({0, 0, 1280, 720}, white);
    };
    world.notices().post("test", "Your progress cannot be saved: disk full.");
    world.run_frames(1);
    const engine::Picture& shown = *display->last_frame();
    EXPECT_LT(shown.pixel(640, 20).r, 0.3f);   // the banner's dark panel over the white
    EXPECT_GT(shown.pixel(640, 400).r, 0.9f);  // the rest of the screen untouched
    int light_glyph_pixels = 0;
    for (int x = 160; x < 1120; ++x) light_glyph_pixels += shown.pixel(x, 46).r > 0.6f;
    EXPECT_GT(light_glyph_pixels, 0) << "no text in the banner";

    world.run_seconds(static_cast<float>(engine::Notices::kShowSeconds) + 0.5f);
    EXPECT_GT(display->last_frame()->pixel(640, 20).r, 0.9f);
}

}  // namespace
