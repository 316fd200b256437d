// The immediate-mode GUI: presses, their single owner, the UI matrix, and
// the buttons' looks.
#include "platform/ui/gui.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/render/procedural_pictures.h"
#include "platform/ui/button_looks.h"
#include "real_mouse.h"
#include "ui_fixture.h"

namespace {

using engine::Rect;
using ui_test::move_mouse;
using ui_test::UiWorld;

// Runs `pass` as its on_gui.
class Pass : public engine::Component {
  public:
    std::function<void(engine::Gui&)> pass;
    void on_gui() override {
        if (pass) pass(*engine::Gui::of(world()));
    }
};

class GuiPasses : public UiWorld {
  protected:
    Pass& pass(std::function<void(engine::Gui&)> fn) {
        auto& p = world.create_object("Pass").add_component<Pass>();
        p.pass = std::move(fn);
        return p;
    }
};

TEST_F(GuiPasses, ButtonIsTrueOnlyInTheFrameItIsPressed) {
    std::vector<int> pressed_in;
    pass([&](engine::Gui& pass_gui) {
        if (pass_gui.button({100, 100, 200, 60}, "Buy"))
            pressed_in.push_back(world.time().frame_count());
    });
    world.run_frames(1);
    input->script().touch_down(0, {150, 120});
    world.run_frames(3);  // held for three frames
    input->script().touch_up(0);
    world.run_frames(1);
    input->script().touch_down(0, {500, 500});  // elsewhere
    world.run_frames(1);
    EXPECT_EQ(pressed_in, (std::vector<int>{2}));
}

TEST_F(GuiPasses, APressBelongsToTheFirstButtonThatClaimsIt) {
    int first = 0, second = 0;
    // A purchase opens a prompt whose OK button sits where the finger is.
    bool prompt = false;
    pass([&](engine::Gui& pass_gui) {
        if (!prompt && pass_gui.button({0, 0, 300, 300}, "Deal")) {
            ++first;
            prompt = true;
        }
        if (prompt && pass_gui.button({50, 50, 100, 100}, "OK")) ++second;
    });
    world.run_frames(1);
    input->script().touch_down(0, {100, 100});
    world.run_frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    input->script().touch_up(0);
    world.run_frames(1);
    input->script().touch_down(0, {100, 100});
    world.run_frames(1);
    EXPECT_EQ(second, 1);
}

// A layout of another shape than the window's keeps its shape: scaled
// alike both ways as far as the window holds it, and centred.
TEST_F(GuiPasses, TheMatrixFitsAReferenceLayoutInTheWindowShapeKept) {
    int hits = 0;
    engine::Rect window_in_layout;
    pass([&](engine::Gui& pass_gui) {
        // 1280x800 reference on a 1280x720 window: 0.9 both ways, 1152 wide,
        // 64 pixels of window on either side.
        engine::Gui::MatrixScope scope(pass_gui, pass_gui.fit_to({1280, 800}));
        window_in_layout = pass_gui.window_in({1280, 800});
        if (pass_gui.button({0, 700, 200, 100}, "Back")) ++hits;  // 64..244 x 630..720
    });
    bool identity_after = false;
    pass([&](engine::Gui& pass_gui) { identity_after = pass_gui.matrix().m[5] == 1.0f; });
    world.run_frames(1);
    EXPECT_NEAR(window_in_layout.x, -64 / 0.9f, 1e-3f);
    EXPECT_NEAR(window_in_layout.y, 0, 1e-3f);
    EXPECT_NEAR(window_in_layout.width, 1280 / 0.9f, 1e-3f);
    EXPECT_NEAR(window_in_layout.height, 800, 1e-3f);
    const struct {
        engine::Vec2 at;
        bool hit;
        const char* where;
    } touches[] = {{{100, 640}, true, "on it"},
                   {{100, 625}, false, "above it"},
                   {{40, 700}, false, "in the band left of the layout"},
                   {{240, 700}, true, "at its right, 0.9 of 200 from 64"},
                   {{250, 700}, false, "right of it"}};
    for (const auto& t : touches) {
        SCOPED_TRACE(t.where);
        const int before = hits;
        input->script().touch_down(0, t.at);
        world.run_frames(1);
        EXPECT_EQ(hits, before + (t.hit ? 1 : 0));
        input->script().touch_up(0);
        world.run_frames(1);
    }
    EXPECT_TRUE(identity_after);
}

TEST_F(GuiPasses, ADisabledGuiDrawsButtonsThatDoNotReact) {
    int hits = 0;
    pass([&](engine::Gui& pass_gui) {
        pass_gui.enabled = false;
        if (pass_gui.button({0, 0, 100, 100}, "X")) ++hits;
    });
    world.run_frames(1);
    input->script().touch_down(0, {50, 50});
    world.run_frames(1);
    EXPECT_EQ(hits, 0);
    EXPECT_FLOAT_EQ(gui->screen_width(), 1280);
    EXPECT_FLOAT_EQ(gui->screen_height(), 720);
}

// Drawn, a button of either style the screens use (a flat fill, a picture)
// shows what a press will do as the retained Button does: lit under the
// real mouse and in the keys' focus, darker while held and for a moment
// after Return, normal again once the pointer is elsewhere.
class GuiButtonLooks : public ui_test::DrawnUiWorld {};

TEST_F(GuiButtonLooks, LitUnderTheMouseAndInTheFocusDarkerWhilePressed) {
    namespace look = engine::button_look;
    const engine::Color base(0.2f, 0.3f, 0.6f);
    engine::GuiStyle flat;
    flat.background_color = base;
    engine::GuiStyle picture;
    picture.background = engine::make_solid_picture(8, 8, base);
    const engine::GuiStyle* style = &flat;
    auto& p = world.create_object("Pass").add_component<Pass>();
    p.pass = [&](engine::Gui& pass_gui) { pass_gui.button({540, 310, 200, 100}, "", *style); };

    struct Step {
        const char* what;
        std::function<void()> act;
        bool pressed, lit;
    };
    const Step steps[] = {
        {"mouse far away", [] { move_mouse(20, 20); }, false, false},
        {"mouse over it", [] { move_mouse(650, 370); }, false, true},
        {"held",
         [&] {
             input->script().touch_down(0, {640, 360});
         },
         true, true},
        {"let go", [&] { input->script().touch_up(0); }, false, true},
        {"mouse away", [] { move_mouse(20, 20); }, false, false},
        {"a key shows the focus", [&] { input->script().tap(engine::Key::Down); }, false, true},
        {"Return presses it", [&] { input->script().tap(engine::Key::Return); }, true, true},
        {"a moment later", [&] { world.run_seconds(static_cast<float>(look::kClickFlashSeconds)); },
         false, true},
        {"a press elsewhere ends the focus",
         [&] {
             input->script().touch_down(0, {20, 20});
             world.run_frames(1);
             input->script().touch_up(0);
         },
         false, false},
    };
    for (const engine::GuiStyle* kind : {&flat, &picture}) {
        style = kind;
        SCOPED_TRACE(kind == &flat ? "flat" : "picture");
        for (const Step& step : steps) {
            step.act();
            world.run_frames(1);
            const engine::Color expected =
                look::lightened(base * (step.pressed ? look::kPressed : look::kNormal),
                                step.lit ? look::kHighlightLighten : 0);
            const engine::Color drawn = display->last_frame()->pixel(640, 360);
            EXPECT_NEAR(drawn.r, expected.r, 0.012f) << step.what;
            EXPECT_NEAR(drawn.g, expected.g, 0.012f) << step.what;
            EXPECT_NEAR(drawn.b, expected.b, 0.012f) << step.what;
        }
    }
}

// What a player (or the autoplay bot) reads of the last frame: each live
// button where it lies and with the words drawn on it.
// The keys' focus starts on the first button in reading order, or on the
// one the screen says to start on.
TEST_F(GuiPasses, TheKeysStartOnTheButtonTheScreenNames) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "the lower one named" : "none named");
        int upper = 0, lower = 0;
        Pass& screen = pass([&](engine::Gui& pass_gui) {
            if (pass_gui.button({100, 100, 200, 60}, "Upper")) ++upper;
            if (pass_gui.button(
                    {100, 300, 200, 60}, "Lower", engine::GuiStyle::button_style(),
                    named ? engine::GuiButtonRole::First : engine::GuiButtonRole::Normal))
                ++lower;
        });
        world.run_frames(1);
        input->script().tap(engine::Key::Return);  // shows where the focus is
        world.run_frames(2);
        input->script().tap(engine::Key::Return);
        world.run_frames(2);
        EXPECT_EQ(upper, named ? 0 : 1);
        EXPECT_EQ(lower, named ? 1 : 0);
        screen.set_enabled(false);  // the next screen comes up afresh
        world.run_frames(2);
    }
}

TEST_F(GuiPasses, TheLastFramesButtonsReadWithTheWordsDrawnOnThem) {
    pass([&](engine::Gui& pass_gui) {
        pass_gui.label({0, 0, 400, 50}, "STORE");  // on no button
        pass_gui.button({100, 100, 200, 60}, "");
        pass_gui.label({100, 100, 200, 30}, "x3");
        pass_gui.label({100, 130, 200, 30}, "800");
        pass_gui.button({400, 100, 100, 60}, "Back", engine::GuiStyle::button_style(),
                        engine::GuiButtonRole::Back);
        pass_gui.enabled = false;
        pass_gui.button({600, 100, 100, 60}, "Asleep");
    });
    world.run_frames(1);
    const auto& shown = engine::Gui::of(world)->shown_buttons();
    ASSERT_EQ(shown.size(), 2u) << "a button drawn while the Gui is disabled would not react";
    EXPECT_EQ(shown[0].text, "x3 800");
    EXPECT_TRUE(shown[0].screen.contains({200, 130}));
    EXPECT_EQ(shown[0].role, engine::GuiButtonRole::Normal);
    EXPECT_EQ(shown[1].text, "Back");
    EXPECT_EQ(shown[1].role, engine::GuiButtonRole::Back);
}

}  // namespace
