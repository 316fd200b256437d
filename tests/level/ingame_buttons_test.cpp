// The in-level screen's buttons: pause and help stop time and give it
// back, leaving always runs time again, next goes on (or home after the
// last level), every press clicks; and the running clock.
#include "ingame_screen_fixture.h"
#include "level/time_controller.h"
#include "progress/game_data.h"

namespace {

using Buttons = level_test::IngameScreenTest<5>;

TEST_F(Buttons, PauseFreezesTimeWithAnInterstitialAndResumeGivesItBack) {
    level_test::AdRequests ads;
    gui->game_pause();
    EXPECT_EQ(world().time().time_scale(), 0);
    EXPECT_TRUE(shown(gui->pause_panel));
    EXPECT_TRUE(shown(gui->adv_panel));
    EXPECT_EQ(ads.count, 1);
    gui->open_help_panel();
    EXPECT_TRUE(shown(gui->help_panel));
    // Closing the help runs time again by itself, without a call to `resume_pressed`.
    gui->resume_help();
    EXPECT_FALSE(shown(gui->help_panel));
    EXPECT_EQ(world().time().time_scale(), 1);
    gui->game_pause();
    gui->resume_pressed();
    EXPECT_EQ(world().time().time_scale(), 1);
    EXPECT_FALSE(shown(gui->pause_panel));
    EXPECT_FALSE(shown(gui->adv_panel));
    // One click for each press: pause, help, help closed, pause, resume.
    EXPECT_EQ(click_count(), 5);
}

TEST_F(Buttons, LeavingFromThePauseMenuRunsTimeAgain) {
    gui->game_pause();
    gui->restart_btn_pressed();
    EXPECT_EQ(world().time().time_scale(), 1);
    EXPECT_TRUE(shown(gui->loading_panel));
    // Pausing again freezes time a second time, so the home button is tested from a stopped clock
    // too and not from the one restart set running.
    gui->game_pause();
    gui->home_btn_pressed();
    EXPECT_EQ(world().time().time_scale(), 1);
    // The loader's calls are recorded in order: restarting reloads the current scene, going home
    // loads the menu by name.
    EXPECT_EQ(loading->calls, (std::vector<std::string>{"reload", "load main_menu"}));
}

TEST(IngameNext, AfterLevelFiveComesSixAfterTwentyOneTheMenu) {
    struct Case {
        int level;
        int level_after;
        const char* loads;
    };
    // Going on raises the level number and loads scene "1" for any level, so the number alone
    // decides what is played. At 21, the last level, it stays as it is and the menu loads instead.
    for (const Case& c :
         {Case{5, 6, "load 1"}, Case{20, 21, "load 1"}, Case{21, 21, "load main_menu"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        level_test::IngameScreen s(c.level);
        s.gui->next_btn_pressed();
        EXPECT_EQ(kravok::game_data::Instance(s.world()).level_no, c.level_after);
        EXPECT_EQ(s.loading->calls, std::vector<std::string>{c.loads});
        EXPECT_TRUE(s.shown(s.gui->loading_panel));
    }
}

TEST_F(Buttons, AKickHidesTheControlsAndTheNextBlowBringsThemBack) {
    gui->DeactivateInGamePanel();
    EXPECT_FALSE(shown(gui->ingame_panel));
    gui->ActivateInGamePanel();
    EXPECT_TRUE(shown(gui->ingame_panel));
    gui->make_controls_false();
    EXPECT_FALSE(shown(gui->controls));
    // Three calls give only one click, so not all of them count as a button press.
    EXPECT_EQ(click_count(), 1);
}

TEST(ClockText, WholeMinutesAndSecondsAtLeastTwoDigitsEach) {
    // Fractions are cut off, not rounded, so 59.99 stays at 00:59. Minutes are not wrapped into
    // hours: 6000 / 60 is 100, and the field simply grows to three digits.
    EXPECT_EQ(kravok::clock_text(0), "00:00");
    EXPECT_EQ(kravok::clock_text(59.99f), "00:59");
    EXPECT_EQ(kravok::clock_text(61), "01:01");
    EXPECT_EQ(kravok::clock_text(6000), "100:00");
}

TEST_F(Buttons, TheClockRunsWithScaledTimeStandsStillWhenFrozenAndStopsAtTheEnd) {
    auto& clock = world().create_object("clock").add_component<kravok::time_controller>();
    world().run_frames(1);
    const float started = clock.init_time;
    world().run_seconds(2);
    // Despite its name `time_remain` counts up: after 2 s it is about 2 above the starting value.
    EXPECT_NEAR(gui->time_remain - started, 2, 0.05f);
    EXPECT_EQ(gui->time_remain_text->text(), kravok::clock_text(gui->time_remain));

    world().time().set_time_scale(0);  // the start panel or pause
    const float frozen = gui->time_remain;
    // Frames still run here, but with a scale of 0 they add no game time, so the value must not
    // move at all.
    world().run_seconds(3);
    EXPECT_FLOAT_EQ(gui->time_remain, frozen);
    world().time().set_time_scale(1);

    // The flag is static, so the clock sees the end of the game without a `GameManager` object in
    // this world. Time keeps running, which leaves the flag as the only reason for the clock to
    // stop.
    kravok::GameManager::is_game_ended = true;
    const float ended = gui->time_remain;
    world().run_seconds(1);
    EXPECT_FLOAT_EQ(gui->time_remain, ended);
}

TEST_F(Buttons, TheClockLabelFreezesOnceTheOutcomeIsIn) {
    gui->time_remain = 83;
    gui->update_time_gui();
    EXPECT_EQ(gui->time_remain_text->text(), "01:23");
    // The outcome fixes the time taken at 83 s, shown as 01:23. The later 95 would read 01:35, so
    // the unchanged label shows that updates are ignored from here on.
    gui->game_ended(false);
    gui->time_remain = 95;
    gui->update_time_gui();
    EXPECT_EQ(gui->time_remain_text->text(), "01:23");
    EXPECT_FLOAT_EQ(gui->time_taken_to_com_level, 83);
}

}  // namespace
