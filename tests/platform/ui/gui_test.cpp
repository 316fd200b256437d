// The immediate-mode GUI: presses, their single owner, and the UI matrix.
#include "platform/ui/gui.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

namespace {

using engine::Rect;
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

TEST_F(GuiPasses, TheMatrixMapsAReferenceLayoutOntoTheWindow) {
    int hits = 0;
    pass([&](engine::Gui& pass_gui) {
        // 1280x800 reference on a 1280x720 window: y shrinks by 0.9.
        engine::Gui::MatrixScope scope(pass_gui, pass_gui.scale_to({1280, 800}));
        if (pass_gui.button({0, 700, 200, 100}, "Back")) ++hits;  // the bottom of the reference
    });
    bool identity_after = false;
    pass([&](engine::Gui& pass_gui) { identity_after = pass_gui.matrix().m[5] == 1.0f; });
    world.run_frames(1);
    input->script().touch_down(0, {100, 640});  // 700 * 0.9 = 630 .. 720
    world.run_frames(1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(identity_after);
    input->script().touch_up(0);
    world.run_frames(1);
    input->script().touch_down(0, {100, 625});  // above it on screen
    world.run_frames(1);
    EXPECT_EQ(hits, 1);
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

}  // namespace
