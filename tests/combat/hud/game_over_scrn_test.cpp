// The game-over screen's one restart, the help text and the button blink.
#include "combat/hud/game_over_scrn.h"

#include <gtest/gtest.h>

#include "combat/hud/ui_help_text.h"
#include "combat/input/input_manager.h"
#include "combat/presentation_world.h"
#include "effects/button_flicker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using kravok::INPUTACTION;
using presentation_test::PresentationWorld;

// Counts how often the scene is built: each restart loads it again.
int g_scene_builds = 0;

// Builds a small arena with a game-over screen inside a registered scene, so that a restart can
// load it again through the same callback. Each build points over and hint at the new objects: a
// test that reads them after a restart sees the new screen, not the one that got the input.
class GameOverTest : public PresentationWorld {
  protected:
    GameOverTest() {
        g_scene_builds = 0;
        world.scenes().register_scene({"arena", 0, [this](engine::World& w) { build(w); }, {}});
        world.scenes().load("arena");
        world.run_frames(1);
    }
    void build(engine::World& w) {
        ++g_scene_builds;
        auto& canvas = engine::create_canvas(w);
        auto& fade =
            engine::create_image(w, canvas.transform(), "Fader", {0.5f, 0.5f}, {}, {100, 100});
        // The image starts disabled, so finding it enabled later means that a fade has begun in
        // this build of the scene.
        fade.set_enabled(false);
        auto& fader = fade.game_object().add_component<kravok::UIFader>();
        fader.img = &fade;
        auto& screen = w.create_object("GameOver", &canvas.transform());
        over = &screen.add_component<kravok::GameOverScrn>();
        over->fader = &fader;
        over->text =
            &engine::create_label(w, screen.transform(), "GAME OVER", {0.5f, 0.5f}, {}, {400, 80});
        over->ColorTransition = {{0, engine::Color::black()}, {1, engine::Color::white()}};
        hint = &engine::create_label(w, screen.transform(), "again?", {0.5f, 0.5f}, {0, -80},
                                     {400, 40});
        screen.add_component<kravok::ButtonFlicker>().buttonText = hint;
    }

    kravok::GameOverScrn* over = nullptr;
    engine::Text* hint = nullptr;
};

TEST_F(GameOverTest, EachRestartInputRestartsOnceAndOthersNothing) {
    struct Case {
        const char* name;
        std::function<void(GameOverTest&)> input;
        int builds;
    } cases[] = {
        {"punch", [](GameOverTest&) { kravok::InputManager::CombatInputEvent(INPUTACTION::PUNCH); },
         2},
        {"kick", [](GameOverTest&) { kravok::InputManager::CombatInputEvent(INPUTACTION::KICK); },
         2},
        {"tap",
         [](GameOverTest& t) {
             t.script().touch_down(0, {640, 360});
         },
         2},
        {"return", [](GameOverTest& t) { t.script().tap(engine::Key::Return); }, 2},
        {"jump", [](GameOverTest&) { kravok::InputManager::CombatInputEvent(INPUTACTION::JUMP); },
         1},
        {"defend",
         [](GameOverTest&) { kravok::InputManager::CombatInputEvent(INPUTACTION::DEFEND); }, 1},
    };
    for (const Case& c : cases) {
        // The cases share one world, so the counter is set back to one for the scene now standing:
        // two then means one restart, one means none.
        g_scene_builds = 1;
        c.input(*this);
        // Long enough for the fade and the load; the finger is lifted only afterwards, so the tap
        // case is a press held through the restart.
        world.run_seconds(1.2f);
        script().touch_up(0);
        world.run_frames(2);
        EXPECT_EQ(g_scene_builds, c.builds) << c.name;
    }
}

TEST_F(GameOverTest, ManyInputsDuringARestartStartOnlyOne) {
    engine::LogCapture log;
    kravok::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
    EXPECT_TRUE(over->restartInProgress);
    // Twenty rounds of two frames are 40 frames, about 0.67 s at 1/60 s each, so the inputs all
    // fall before the scene is loaded again. One that started a restart of its own would push the
    // builds past two.
    for (int i = 0; i < 20; ++i) {
        kravok::InputManager::CombatInputEvent(i % 2 ? INPUTACTION::KICK : INPUTACTION::PUNCH);
        if (i % 5 == 0) script().tap(engine::Key::Return);
        world.run_frames(2);
    }
    world.run_seconds(1.5f);
    EXPECT_EQ(g_scene_builds, 2);
    EXPECT_FALSE(over->restartInProgress);  // the new scene's screen is fresh
}

TEST_F(GameOverTest, RestartingFadesOutAndBlinksTheHint) {
    kravok::InputManager::CombatInputEvent(INPUTACTION::KICK);
    bool blinked_off = false;
    // Fifty frames are about 0.83 s: past the half second before the fade, yet short of the load,
    // which would bring a new image that is disabled. The hint is looked at every frame because a
    // blink may be over by the last one.
    for (int i = 0; i < 50; ++i) {
        world.run_frames(1);
        blinked_off = blinked_off || !hint->enabled();
    }
    EXPECT_TRUE(blinked_off);
    EXPECT_TRUE(over->fader->img->enabled());  // fading out after half a second
    EXPECT_GT(over->fader->img->color.a, 0.0f);
}

TEST_F(GameOverTest, TheLabelCyclesThroughTheGradient) {
    engine::Color first = over->text->color;
    world.run_seconds(0.1f);
    EXPECT_NE(over->text->color.r, first.r);
    // With a gradient from black to white, the red channel is the place in the gradient, so these
    // bounds hold however often the cycle starts over.
    for (int i = 0; i < 60; ++i) {
        world.run_frames(1);
        EXPECT_GE(over->text->color.r, 0.0f);
        EXPECT_LE(over->text->color.r, 1.0f);
    }
}

TEST_F(GameOverTest, AnInactiveScreenHearsNoInput) {
    over->game_object().set_active(false);
    kravok::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
    // Longer than the 1.2 s in which an active screen has restarted, so a restart still on its way
    // would be counted.
    world.run_seconds(1.5f);
    EXPECT_EQ(g_scene_builds, 1);
}

class HelpTextTest : public PresentationWorld {
  protected:
    kravok::UIHelpText& help(bool touch_only) {
        // The flag is static and keeps its value between tests, so it is set each time, and before
        // the manager and the help exist.
        kravok::InputManager::TouchOnlyDevice = touch_only;
        world.create_object("InputManager").add_component<kravok::InputManager>();
        auto& canvas = engine::create_canvas(world);
        auto& label = engine::create_label(world, canvas.transform(), "Z: punch", {0.5f, 1},
                                           {0, -40}, {600, 40});
        return label.game_object().add_component<kravok::UIHelpText>();
    }
};

TEST_F(HelpTextTest, WithOnlyTouchControlsTheHelpGoesAtOnce) {
    engine::Ref<kravok::UIHelpText> h = &help(true);
    world.run_frames(2);
    EXPECT_FALSE(h);
}

TEST_F(HelpTextTest, BesideKeysTheHelpStaysThenSlidesUpAndGoes) {
    kravok::UIHelpText& h = help(false);
    h.MenuDisplayTime = 1.0f;
    h.LerpTime = 0.5f;
    engine::Ref<kravok::UIHelpText> alive = &h;
    auto* rect = h.get_component<engine::RectTransform>();
    world.run_frames(1);
    const float y0 = rect->anchored_position.y;
    world.run_seconds(0.9f);
    EXPECT_TRUE(alive);
    EXPECT_EQ(rect->anchored_position.y, y0);
    // About 1.25 s in all: one second of display and half of the 0.5 s slide, so the label is
    // under way but not done. The last 0.4 s carry it past the end at 1.5 s.
    world.run_seconds(0.35f);
    ASSERT_TRUE(alive);
    EXPECT_GT(rect->anchored_position.y, y0);
    EXPECT_LT(rect->anchored_position.y, y0 + 40);
    world.run_seconds(0.4f);
    EXPECT_FALSE(alive);
}

// Hidden with its screen for a moment (a kick hides the controls), the help
// carries on with the time it had left; kept rather than destroyed, it is
// put away when done.
TEST_F(HelpTextTest, HiddenAndShownAgainItKeepsItsTimeAndIsPutAwayWhenKept) {
    kravok::UIHelpText& h = help(false);
    h.MenuDisplayTime = 1.0f;
    h.LerpTime = 0.2f;
    h.DestroyOnFinish = false;
    auto* rect = h.get_component<engine::RectTransform>();
    world.run_frames(1);
    const float y0 = rect->anchored_position.y;
    world.run_seconds(0.6f);
    h.game_object().set_active(false);
    world.run_seconds(2.0f);  // away longer than its whole display time
    h.game_object().set_active(true);
    // 0.6 s ran before the hiding and 0.2 s run now, 0.8 s of the one second, as the 2 s away do
    // not count. The next 0.5 s bring it to 1.3 s, past the end of the slide at 1.2 s.
    world.run_seconds(0.2f);
    EXPECT_EQ(rect->anchored_position.y, y0) << "0.4 s of its second were left";
    world.run_seconds(0.5f);
    EXPECT_GT(rect->anchored_position.y, y0);
    EXPECT_FALSE(h.get_component<engine::Text>()->enabled());
    h.game_object().set_active(false);
    h.game_object().set_active(true);
    EXPECT_FALSE(h.get_component<engine::Text>()->enabled()) << "done for this level";
}

TEST(ButtonFlicker, BlinksForItsDurationThenStaysOnAndComesBackWhenDisabled) {
    testing_support::TestWorld world;
    auto& canvas = engine::create_canvas(world);
    auto& label =
        engine::create_label(world, canvas.transform(), "START", {0.5f, 0.5f}, {}, {200, 40});
    auto& flicker = world.create_object("flicker").add_component<kravok::ButtonFlicker>();
    flicker.buttonText = &label;
    flicker.flickerDuration = 0.5f;
    flicker.StartButtonFlicker();
    int off = 0;
    // 25 frames are about 0.42 s, inside the 0.5 s of blinking; the 0.2 s after the loop run past
    // its end.
    for (int i = 0; i < 25; ++i) {
        world.run_frames(1);
        off += !label.enabled();
    }
    EXPECT_GT(off, 3);
    world.run_seconds(0.2f);
    EXPECT_TRUE(label.enabled());

    flicker.StartButtonFlicker();
    // Stops at the first frame that has the label off, so that disabling the flicker has something
    // to undo. It must do so at once, as no frame runs before the check.
    for (int i = 0; i < 10 && label.enabled(); ++i) world.run_frames(1);
    flicker.set_enabled(false);
    EXPECT_TRUE(label.enabled());
}

}  // namespace
