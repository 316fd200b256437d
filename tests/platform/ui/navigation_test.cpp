// Menus without a mouse in the immediate-mode GUI: a focus among its
// buttons moved by arrows, d-pad and stick, pressed by Return / pad A,
// backed out of by Escape / pad B, while the panels under it stand aside.
#include "platform/ui/navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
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
    void tap_key(Key k) {
        input->script().tap(k);
        world.run_frames(2);
    }
};

// Runs `pass` as its on_gui.
class GuiPass : public engine::Component {
  public:
    std::function<void(engine::Gui&)> pass;
    void on_gui() override {
        if (pass) pass(*engine::Gui::of(world()));
    }
};

TEST_F(Navigator, TheImmediateModeGuiTakesTheKeysWhileItHasButtons) {
    // A panel with its own navigator under the store.
    std::vector<std::string> pressed;
    engine::RectTransform& panel = engine::create_ui_element(world, "panel", canvas->transform());
    panel.stretch();
    auto& keys = panel.game_object().add_component<engine::ButtonNavigator>();
    engine::Button& under = engine::create_button(world, panel.transform(), "Under", {0.5f, 0.5f},
                                                  {0, -250}, {160, 60});
    under.add_on_click([&] { pressed.push_back("under"); });
    keys.cancel = &under;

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
    EXPECT_EQ(gui->focused_button(), 0);  // the first key shows the focus
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 1);
    tap_key(Key::Down);
    EXPECT_EQ(gui->focused_button(), 2);
    tap_key(Key::Up);
    EXPECT_EQ(gui->focused_button(), 0);  // straight above the back button
    tap_key(Key::Right);
    tap_key(Key::Return);
    EXPECT_EQ(bought, (std::vector<std::string>{"2"}));
    tap_key(Key::Escape);
    EXPECT_EQ(bought, (std::vector<std::string>{"2", "back"}));
    EXPECT_TRUE(pressed.empty());  // the panel under the store heard none of it
    world.run_frames(1);
    EXPECT_EQ(gui->focused_button(), -1);
    tap_key(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"under"}));
}

TEST_F(Navigator, APointerHidesTheGuiFocusAndANewSetOfButtonsStartsAtItsFirst) {
    bool prompt = false;
    auto& store = world.create_object("store").add_component<GuiPass>();
    store.pass = [&](engine::Gui& g) {
        if (prompt) {
            g.button({500, 300, 200, 80}, "OK");
            return;
        }
        g.button({100, 100, 200, 80}, "A");
        g.button({400, 100, 200, 80}, "B");
    };
    world.run_frames(1);
    tap_key(Key::Right);
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 1);
    tap({5, 700});
    EXPECT_EQ(gui->focused_button(), -1);
    tap_key(Key::Left);
    EXPECT_EQ(gui->focused_button(), 0);  // shown again, at the first
    prompt = true;
    world.run_frames(2);
    tap_key(Key::Left);
    EXPECT_EQ(gui->focused_button(), 0);
}

TEST_F(Navigator, AScreenOpenedByAKeyShowsItsFocusAtOnceOneOpenedByAPointerDoesNot) {
    bool open = false;
    auto& store = world.create_object("store").add_component<GuiPass>();
    store.pass = [&](engine::Gui& g) {
        if (!open) return;
        g.button({100, 100, 200, 80}, "A");
        g.button({400, 100, 200, 80}, "B");
    };
    world.run_frames(1);
    tap_key(Key::Return);  // the key that opens the store on a panel
    open = true;
    world.run_frames(2);
    EXPECT_EQ(gui->focused_button(), 0);
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 1);

    open = false;
    world.run_frames(2);
    tap({5, 700});  // opened by a click: no focus until a key asks for it
    open = true;
    world.run_frames(2);
    EXPECT_EQ(gui->focused_button(), -1);
    tap_key(Key::Right);
    EXPECT_EQ(gui->focused_button(), 0);
}

}  // namespace
