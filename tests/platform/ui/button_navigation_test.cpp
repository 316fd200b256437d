// Buttons reached by keyboard and game pad: focus moves, presses, the
// cancel button, shortcuts, and which of several panels listens.
#include "platform/ui/button_navigation.h"

#include "platform/input/pad_buttons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::Key;

// Each test builds one or more panels, feeds scripted keys or pad buttons, then reads the focused
// button's name or the log of clicks.
class ButtonNavigation : public ui_test::UiWorld {
  protected:
    struct Panel {
        engine::GameObject* object = nullptr;
        engine::ButtonNavigator* navigator = nullptr;
        std::vector<Button*> buttons;
    };

    // Buttons named by caption at canvas positions from the centre.
    Panel panel(const char* name,
                std::initializer_list<std::pair<const char*, engine::Vec2>> buttons) {
        // The buttons keep the order of the list given, so buttons[0] is the first caption. The
        // tests rely on this when they pick one as first, cancel or a shortcut's target.
        Panel p;
        engine::World::ConstructionScope building(world);
        engine::RectTransform& rect = engine::create_ui_element(world, name, canvas->transform());
        rect.stretch();
        p.object = &rect.game_object();
        for (const auto& [caption, at] : buttons) {
            Button& b = engine::create_button(world, rect.transform(), caption, {0.5f, 0.5f}, at,
                                              {160, 70});
            // The click logs the bare caption, while the focus is read by object name: the same
            // button is "RIGHT" in pressed and "RIGHT Button" in focused().
            b.add_on_click([this, c = std::string(caption)] { pressed.push_back(c); });
            p.buttons.push_back(&b);
        }
        // The navigator sits on the panel's own object, so switching that object off hides the
        // buttons and silences the navigator together.
        p.navigator = &p.object->add_component<engine::ButtonNavigator>();
        return p;
    }

    void tap_key(Key k) {
        input->script().tap(k);
        world.run_frames(2);
    }
    // Press and release each get a frame of their own, so two taps in a row count as two presses.
    void tap_pad(int button) {
        input->script().press_pad_button(button);
        world.run_frames(1);
        input->script().release_pad_button(button);
        world.run_frames(1);
    }
    // Reads through current, which a test must point at its panel first; it is null until then.
    std::string focused() const { return focus_of(*current); }
    static std::string focus_of(const Panel& p) {
        Button* b = p.navigator->focused();
        return b ? b->game_object().name() : "none";
    }

    // Clicks from all panels in the order they came. Nothing empties it during a test, so an
    // expectation lists everything pressed since the start.
    std::vector<std::string> pressed;
    // Not owned: it points at a Panel local to the test body.
    Panel* current = nullptr;
};

TEST_F(ButtonNavigation, ArrowsMoveTheFocusAndReturnPressesIt) {
    Panel p =
        panel("menu",
              {{"LEFT", {-200, 0}}, {"MIDDLE", {0, 0}}, {"RIGHT", {200, 0}}, {"BELOW", {0, -150}}});
    current = &p;
    world.run_frames(2);
    EXPECT_EQ(focused(), "LEFT Button");  // the first button, with a ring over it
    engine::GameObject* ring = world.find("focus ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->parent_object(), &p.buttons[0]->game_object());

    tap_key(Key::Right);
    EXPECT_EQ(focused(), "MIDDLE Button");
    // Canvas y grows upwards, so BELOW at -150 is reached with Down.
    tap_key(Key::Down);
    EXPECT_EQ(focused(), "BELOW Button");
    tap_key(Key::Down);  // nothing further down
    EXPECT_EQ(focused(), "BELOW Button");
    // Back to MIDDLE, straight above; the next Right then has RIGHT as its neighbour.
    tap_key(Key::Up);
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "RIGHT Button");
    // The ring found at the start is the same object, now moved under another button, not a new
    // one.
    EXPECT_EQ(ring->parent_object(), &p.buttons[2]->game_object());
    EXPECT_TRUE(pressed.empty());
    tap_key(Key::Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"RIGHT"});
}

// From ITEMS, PLAY is 135 across and 125 up, about 184 away, and SETTINGS is 270 away but level.
// Picking by distance alone would send Right to PLAY.
TEST_F(ButtonNavigation, TheButtonBesideBeatsANearerOneUpAndAside) {
    // The main menu's rows: PLAY over the gap between ITEMS and SETTINGS.
    Panel p = panel("menu", {{"ITEMS", {-135, -125}}, {"PLAY", {0, 0}}, {"SETTINGS", {135, -125}}});
    current = &p;
    world.run_frames(2);
    EXPECT_EQ(focused(), "ITEMS Button");
    tap_key(Key::Right);
    EXPECT_EQ(focused(), "SETTINGS Button");
    // Nothing lies straight above SETTINGS, so the button up and aside is still reachable.
    tap_key(Key::Up);
    EXPECT_EQ(focused(), "PLAY Button");
}

TEST_F(ButtonNavigation, ThePadMovesWithTheDpadAndTheStickAndPressesWithA) {
    Panel p = panel("menu", {{"ONE", {-200, 0}}, {"TWO", {0, 0}}, {"THREE", {200, 0}}});
    current = &p;
    input->script().connect_pad(true);
    world.run_frames(2);
    tap_pad(engine::pad::DpadRight);
    EXPECT_EQ(focused(), "TWO Button");
    input->script().set_axis(engine::kAxisHorizontal, 1);
    world.run_frames(5);  // held over: one step, not one a frame
    EXPECT_EQ(focused(), "THREE Button");
    // The stick goes through the middle for a frame, so the push to -1 is a fresh one.
    input->script().set_axis(engine::kAxisHorizontal, 0);
    world.run_frames(1);
    input->script().set_axis(engine::kAxisHorizontal, -1);
    world.run_frames(1);
    EXPECT_EQ(focused(), "TWO Button");
    tap_pad(engine::pad::A);
    EXPECT_EQ(pressed, std::vector<std::string>{"TWO"});
}

TEST_F(ButtonNavigation, FirstGreyedAndHiddenButtons) {
    Panel p = panel("menu", {{"A", {-200, 0}}, {"B", {0, 0}}, {"C", {200, 0}}});
    current = &p;
    // Set before any frame runs, so the focus begins on B although A was created first.
    p.navigator->first = p.buttons[1];
    p.buttons[2]->interactable = false;
    world.run_frames(2);
    EXPECT_EQ(focused(), "B Button");
    tap_key(Key::Right);  // C cannot be pressed
    EXPECT_EQ(focused(), "B Button");
    // Hiding the focused button must not leave the focus on it. C is greyed, which leaves A as the
    // one candidate.
    p.buttons[1]->game_object().set_active(false);
    world.run_frames(1);
    EXPECT_EQ(focused(), "A Button");
}

TEST_F(ButtonNavigation, EscapeAndPadBAndStartPressTheCancelButton) {
    Panel p = panel("pause", {{"RESUME", {0, 0}}, {"HOME", {0, -100}}});
    current = &p;
    // Three inputs share this one button. Each tap below must add exactly one RESUME to the log,
    // and HOME must stay out of it.
    p.navigator->cancel = p.buttons[0];
    world.run_frames(2);
    tap_key(Key::Escape);
    input->script().connect_pad(true);
    tap_pad(engine::pad::B);
    tap_pad(engine::pad::Start);
    EXPECT_EQ(pressed, (std::vector<std::string>{"RESUME", "RESUME", "RESUME"}));
}

TEST_F(ButtonNavigation, APanelThatLeavesTheArrowsAloneStillHasItsShortcuts) {
    Panel hud = panel("hud", {{"PAUSE", {-500, 300}}, {"STRIKE", {500, 0}}});
    current = &hud;
    // With this off, the arrows and Return do nothing and no ring appears, but cancel and the
    // shortcuts work without any focus.
    hud.navigator->move_focus = false;
    hud.navigator->cancel = hud.buttons[0];
    // One entry binds a key and a pad button to the same target, so Q and the left shoulder each
    // log a STRIKE.
    hud.navigator->shortcuts = {{Key::Q, engine::pad::LeftShoulder, hud.buttons[1]}};
    world.run_frames(2);
    tap_key(Key::Right);
    tap_key(Key::Return);
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(world.find("focus ring"));
    tap_key(Key::Q);
    input->script().connect_pad(true);
    tap_pad(engine::pad::LeftShoulder);
    tap_key(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"STRIKE", "STRIKE", "PAUSE"}));
}

TEST_F(ButtonNavigation, ThePanelShownLastListensAndNotInTheFrameItOpens) {
    Panel hud = panel("hud", {{"PAUSE", {0, 300}}});
    Panel pause = panel("pause", {{"RESUME", {0, 0}}});
    // Hidden before the first frame, so the hud is the panel that listens to begin with.
    pause.object->set_active(false);
    hud.navigator->move_focus = false;
    hud.navigator->cancel = hud.buttons[0];
    pause.navigator->cancel = pause.buttons[0];
    hud.buttons[0]->add_on_click([&] { pause.object->set_active(true); });
    pause.buttons[0]->add_on_click([&] { pause.object->set_active(false); });
    world.run_frames(2);

    // Both panels answer Escape. Were the same tap also to reach the panel it opens, the log would
    // read PAUSE, RESUME and the pause panel would be hidden again.
    tap_key(Key::Escape);  // pauses; the pause panel does not also resume
    EXPECT_TRUE(pause.object->active_self());
    EXPECT_EQ(pressed, std::vector<std::string>{"PAUSE"});
    // The hud is still active underneath, yet its PAUSE must not be logged a second time.
    tap_key(Key::Escape);  // now the pause panel listens
    EXPECT_FALSE(pause.object->active_self());
    EXPECT_EQ(pressed, (std::vector<std::string>{"PAUSE", "RESUME"}));
    tap_key(Key::Escape);  // and the level's screen again
    EXPECT_TRUE(pause.object->active_self());
}

}  // namespace
