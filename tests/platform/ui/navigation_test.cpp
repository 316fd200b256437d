// Menus without a mouse: the focus among a canvas's buttons and among the
// immediate-mode GUI's, moved by arrows, d-pad and stick, pressed by
// Return / pad A, backed out of by Escape / pad B.
#include "platform/ui/navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/pad_buttons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_navigator.h"
#include "ui_fixture.h"

namespace {

using engine::Key;
using engine::Rect;

TEST(Navigation, NearestInDirectionOnAGrid) {
    // 0 1 2
    // 3 4 5   (120 apart, 40 high)
    std::vector<Rect> grid;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) grid.push_back({120.0f * col, 100.0f * row, 100, 40});
    struct Case {
        int from, dx, dy, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 1},  {1, 1, 0, 2},   {2, 1, 0, -1}, {2, -1, 0, 1}, {0, 0, 1, 3},  {4, 0, -1, 1},
        {3, 0, -1, 0}, {0, 0, -1, -1}, {5, -1, 0, 4}, {7, 1, 0, -1}, {0, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::nearest_in_direction(grid, c.from, c.dx, c.dy), c.expected)
            << c.from << " (" << c.dx << "," << c.dy << ")";
    // A button straight below beats a nearer one off to the side.
    std::vector<Rect> column{{0, 0, 100, 40}, {0, 200, 100, 40}, {150, 60, 100, 40}};
    EXPECT_EQ(engine::nearest_in_direction(column, 0, 0, 1), 1);
}

TEST(Navigation, ReadingOrderStartsTopLeftAndForgivesRaggedRows) {
    std::vector<Rect> rects{{300, 110, 100, 40}, {10, 100, 100, 40}, {0, 300, 100, 40}};
    EXPECT_EQ(engine::first_in_reading_order(rects), 1);
    EXPECT_EQ(engine::first_in_reading_order({}), -1);
}

class Navigator : public ui_test::UiWorld {
  protected:
    engine::Button& button(engine::Transform& parent, const std::string& name, engine::Vec2 at) {
        engine::Button& b = engine::create_button(world, parent, name, {0.5f, 0.5f}, at, {160, 60});
        b.add_on_click([this, name] { pressed.push_back(name); });
        // The builder names the object after the caption.
        return b;
    }
    void tap_key(Key k) {
        input->script().tap(k);
        world.run_frames(2);
    }
    void tap_pad(int b) {
        input->script().press_pad_button(b);
        world.run_frames(1);
        input->script().release_pad_button(b);
        world.run_frames(1);
    }
    std::string focused() const {
        engine::Button* b = navigator->focused();
        if (!b) return "";
        const std::string& n = b->name();
        return n.substr(0, n.size() - std::string(" Button").size());
    }

    void SetUp() override {
        input->script().connect_pad(true);
        navigator = &canvas->game_object().add_component<engine::UiNavigator>();
        engine::Transform& root = canvas->transform();
        button(root, "Left", {-200, 0});
        button(root, "Middle", {0, 0}).game_object().add_component<engine::NavigationRole>();
        button(root, "Right", {200, 0});
        auto& back = button(root, "Back", {0, -200});
        back.game_object().add_component<engine::NavigationRole>().role =
            engine::NavigationRole::Role::Back;
        world.run_frames(1);
    }

    engine::UiNavigator* navigator = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(Navigator, TheFirstKeyShowsTheFocusThenArrowsMoveItAndReturnPresses) {
    EXPECT_FALSE(navigator->focus_visible());
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "Middle");  // the marked first button, not moved yet
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "Right");
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "Right");  // nothing further that way
    tap_key(Key::Down);
    EXPECT_EQ(focused(), "Back");
    tap_key(Key::Up);
    EXPECT_EQ(focused(), "Middle");
    EXPECT_TRUE(pressed.empty());
    tap_key(Key::Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Middle"}));
}

TEST_F(Navigator, ThePadSteersAsTheKeysDo) {
    tap_pad(engine::pad::DpadLeft);
    tap_pad(engine::pad::DpadLeft);
    EXPECT_EQ(focused(), "Left");
    // The stick leans right: one step, then repeats only after a delay.
    input->script().set_axis(engine::kAxisHorizontal, 0.9f);
    world.run_frames(3);
    EXPECT_EQ(focused(), "Middle");
    world.run_seconds(0.5f);
    EXPECT_EQ(focused(), "Right");
    input->script().set_axis(engine::kAxisHorizontal, 0);
    world.run_frames(1);
    tap_pad(engine::pad::A);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Right"}));
    tap_pad(engine::pad::B);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Right", "Back"}));
}

TEST_F(Navigator, APopupOverThePanelTakesTheFocusAndTheBackKey) {
    tap_key(Key::Left);  // focus on Middle
    // A full-screen dimmer with one button covers everything.
    engine::RectTransform& popup = engine::create_ui_element(world, "popup", canvas->transform());
    popup.stretch();
    popup.game_object().add_component<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
    auto& ok = button(popup.transform(), "OK", {0, 100});
    ok.game_object().add_component<engine::NavigationRole>().role =
        engine::NavigationRole::Role::Back;
    world.run_frames(1);
    tap_key(Key::Left);
    EXPECT_EQ(focused(), "OK");  // the covered buttons cannot be reached
    tap_key(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK"}));  // not the panel's Back
    popup.game_object().set_active(false);
    tap_key(Key::Escape);
    EXPECT_EQ(pressed.back(), "Back");
}

TEST_F(Navigator, APointerHidesTheFocusAndDisabledButtonsAreSkipped) {
    tap_key(Key::Left);
    ASSERT_TRUE(navigator->focus_visible());
    tap({10, 10});
    EXPECT_FALSE(navigator->focus_visible());
    world.find("Right Button")->get_component<engine::Button>()->interactable = false;
    tap_key(Key::Right);  // shows the focus again on Middle
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "Middle");
}

// Runs `pass` as its on_gui.
class GuiPass : public engine::Component {
  public:
    std::function<void(engine::Gui&)> pass;
    void on_gui() override {
        if (pass) pass(*engine::Gui::of(world()));
    }
};

TEST_F(Navigator, TheImmediateModeGuiTakesTheKeysWhileItHasButtons) {
    bool open = true;
    std::vector<std::string> bought;
    auto& store = world.create_object("store").add_component<GuiPass>();
    store.pass = [&](engine::Gui& g) {
        if (!open) return;
        if (g.button({100, 100, 200, 80}, "Deal 1")) bought.push_back("1");
        if (g.button({400, 100, 200, 80}, "Deal 2")) bought.push_back("2");
        if (g.button({100, 400, 200, 80}, "Back", engine::GuiStyle::button_style(),
                     engine::GuiButtonRole::Back)) {
            bought.push_back("back");
            open = false;
        }
    };
    world.run_frames(1);
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 0);
    EXPECT_FALSE(navigator->focus_visible());  // the canvas under the store stands aside
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 1);
    tap_key(Key::Return);
    EXPECT_EQ(bought, (std::vector<std::string>{"2"}));
    tap_key(Key::Escape);
    EXPECT_EQ(bought, (std::vector<std::string>{"2", "back"}));
    EXPECT_TRUE(pressed.empty());  // none of the canvas's buttons heard the keys
    world.run_frames(1);
    tap_key(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Back"}));
}

}  // namespace
