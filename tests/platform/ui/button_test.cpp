// A button shows what a press will do: lit under the mouse and in the
// keyboard's focus, darker while held and for a moment after a key's
// click, grey while it cannot be pressed.
#include "platform/ui/button.h"

#include <SDL.h>

#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "real_mouse.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::Color;
using ui_test::move_mouse;

// One button of 200 by 80 in the middle of the canvas, its look read back from the Image's fields
// instead of from pixels.
class ButtonLooks : public ui_test::UiWorld {
  protected:
    ButtonLooks()
        : button(engine::create_button(world, canvas->transform(), "GO", {0.5f, 0.5f}, {0, 0},
                                       {200, 80})),
          look(*button.get_component<engine::Image>()) {
        world.run_frames(1);
    }
    // Tint and lightening are separate fields, so a held button under the mouse reads
    // "pressed+lit". The disabled tint is tested first and hides the rest: a greyed button is
    // "disabled" wherever the mouse is.
    std::string state() const {
        if (look.state_tint == button.disabled_color) return "disabled";
        const bool dark = look.state_tint == button.pressed_color;
        const bool lit = look.state_lighten > 0;
        return std::string(dark ? "pressed" : "normal") + (lit ? "+lit" : "");
    }

    // Must stay declared before look: members are initialised in this order, and look is fetched
    // from button.
    Button& button;
    engine::Image& look;
};

TEST_F(ButtonLooks, TheMouseLightsItAndAPressDarkensIt) {
    const engine::Vec2 centre{640, 360};
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The order matters, as each step starts from what the last one left. "usable again" expects
    // "+lit" because the mouse still rests at 650, 370 from the step before.
    const Step steps[] = {
        {"far away", [] { move_mouse(20, 20); }, "normal"},
        {"over it", [] { move_mouse(650, 370); }, "normal+lit"},
        {"held", [&] { input->script().touch_down(0, centre); }, "pressed+lit"},
        {"let go", [&] { input->script().touch_up(0); }, "normal+lit"},
        {"off it", [] { move_mouse(20, 20); }, "normal"},
        {"greyed", [&] { button.interactable = false; }, "disabled"},
        {"greyed, mouse over", [] { move_mouse(650, 370); }, "disabled"},
        {"usable again", [&] { button.interactable = true; }, "normal+lit"},
    };
    for (const Step& s : steps) {
        s.act();
        world.run_frames(2);
        EXPECT_EQ(state(), s.expected) << s.what;
    }
    // Hidden under the mouse and shown again: lit again, not stuck dark.
    button.game_object().set_active(false);
    // A frame passes while the button is hidden, so hiding and showing don't collapse into one
    // unseen change.
    world.run_frames(1);
    button.game_object().set_active(true);
    world.run_frames(2);
    EXPECT_EQ(state(), "normal+lit");
}

TEST_F(ButtonLooks, AClickByKeyFlashesPressedForAMomentEvenWhilePaused) {
    auto& navigator = canvas->game_object().add_component<engine::ButtonNavigator>();
    navigator.first = &button;
    int clicks = 0;
    button.add_on_click([&] { ++clicks; });
    world.run_frames(2);
    EXPECT_TRUE(button.focused());
    // The mouse is never moved here, so the light comes from the focus alone.
    EXPECT_EQ(state(), "normal+lit") << "in the focus";
    // Stopped game time must neither block the click nor freeze the flash.
    world.time().set_time_scale(0);
    input->script().tap(engine::Key::Return);
    world.run_frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(state(), "pressed+lit");
    // Runs just past the flash's length with the time scale still 0; a flash timed by scaled time
    // would never end.
    world.run_seconds(static_cast<float>(engine::button_look::kClickFlashSeconds) + 0.05f);
    EXPECT_EQ(state(), "normal+lit");
}

TEST_F(ButtonLooks, OnlyTheFocusedButtonOfTheListeningPanelIsLit) {
    Button& other = engine::create_button(world, canvas->transform(), "STOP", {0.5f, 0.5f},
                                          {0, -200}, {200, 80});
    auto& navigator = canvas->game_object().add_component<engine::ButtonNavigator>();
    navigator.first = &button;
    world.run_frames(2);
    EXPECT_TRUE(button.focused());
    EXPECT_FALSE(other.focused());
    // STOP lies 200 below GO, so Down hands it the focus, and GO must lose its light in the same
    // move.
    input->script().tap(engine::Key::Down);
    world.run_frames(2);
    EXPECT_FALSE(button.focused());
    EXPECT_TRUE(other.focused());
    EXPECT_EQ(state(), "normal");
    navigator.set_enabled(false);
    world.run_frames(1);
    EXPECT_FALSE(other.focused()) << "a panel that stopped listening lights nothing";
}

class DrawnButton : public ui_test::DrawnUiWorld {};

TEST_F(DrawnButton, AHoveredButtonIsDrawnLighter) {
    // The caption is empty so that no letter covers the middle pixel, which is the one compared.
    Button& b = engine::create_button(world, canvas->transform(), "", {0.5f, 0.5f}, {0, 0},
                                      {200, 80}, Color(0.2f, 0.3f, 0.6f));
    (void)b;
    world.run_frames(1);
    // Taken before the mouse event is queued, as the unlit colour to compare with.
    const Color before = display->last_frame()->pixel(640, 360);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 360;
    // SDL returns 1 only when the event was queued; without it the comparison below would mean
    // nothing.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    world.run_frames(2);
    const Color after = display->last_frame()->pixel(640, 360);
    // Red starts low and has to gain over 0.1; blue starts at 0.6, nearer to full, so a gain over
    // 0.05 is enough.
    EXPECT_GT(after.r, before.r + 0.1f);
    EXPECT_GT(after.b, before.b + 0.05f);
}

}  // namespace
