// The rate and share prompts: the chooser's turns over a run, the
// want-to-rate question of a level-2 win, and the answers.
#include "ingame_screen_fixture.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

// Names the prompt on show in one word. "both" has its own word so that two prompts up at once
// fail a comparison instead of passing for one of them.
std::string prompt_on_show(level_test::IngameScreen& s) {
    const bool rate = s.shown(s.gui->rate_us_panel);
    const bool share = s.shown(s.gui->share_us_panel);
    return rate ? (share ? "both" : "rate") : (share ? "share" : "none");
}

TEST(IngamePrompts, TheChooserOffersAPromptAtEverySecondCallRateFirstThenShare) {
    struct Case {
        int rate_us_pressed;
        int share_us_propmt;
        std::vector<std::string> calls;  // what shows after each call
    };
    // Rate comes first for as long as it hasn't been pressed, even when sharing is done (last
    // row). Share gets the turn only after rating, and with both done nothing shows. The third
    // call also takes down the prompt of the second.
    const Case cases[] = {
        {0, 0, {"none", "rate", "none", "rate"}},
        {1, 0, {"none", "share", "none", "share"}},
        {1, 1, {"none", "none", "none", "none"}},
        {0, 1, {"none", "rate", "none", "rate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rated " + std::to_string(c.rate_us_pressed) + ", shared " +
                     std::to_string(c.share_us_propmt));
        level_test::IngameScreen s;
        s.pw.prefs().set_int(pref::rate_us_pressed, c.rate_us_pressed);
        s.pw.prefs().set_int(pref::share_us_propmt, c.share_us_propmt);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            s.gui->check_is_heyzap_avail();
            seen.push_back(prompt_on_show(s));
        }
        EXPECT_EQ(seen, c.calls);
        // The counter starts at 1 and goes up at each call, whether or not a prompt shows, so four
        // calls end at 5. It is static, yet each row ends at the same value, so a new screen
        // starts it over.
        EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 5);
    }
}

TEST(IngamePrompts, AbsentKeysCountAsNotYetDone) {
    level_test::IngameScreen s;
    // The first call shows nothing by design; the prompt is due at the second.
    s.gui->check_is_heyzap_avail();
    s.gui->check_is_heyzap_avail();
    EXPECT_EQ(prompt_on_show(s), "rate");
    EXPECT_TRUE(s.gui->should_show_rate_us);
}

TEST(IngamePrompts, ALevelTwoWinAsksWhetherToRateAndYesRunsTheChooserAgain) {
    level_test::IngameScreen s(2);
    // With -1 stored the question is still open; 1 stands for yes and 0 for no, the values
    // `yes_or_no` stores.
    s.pw.prefs().set_int(pref::yes_no_rate_us, -1);
    s.pw.prefs().set_int(pref::levels_unlocked, 5);
    s.win(60, 5);
    EXPECT_TRUE(s.shown(s.gui->want_to_rate));
    // The win itself ran the chooser once, taking the counter from 1 to 2 with nothing to show.
    // Answering yes makes the second call, so the counter reaches 3 and the rate prompt appears.
    EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 2);
    EXPECT_EQ(prompt_on_show(s), "none");
    EXPECT_TRUE(s.gui->once);

    s.gui->yes_or_no(1);
    EXPECT_FALSE(s.shown(s.gui->want_to_rate));
    EXPECT_EQ(s.pw.prefs().get_int(pref::yes_no_rate_us), 1);
    EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 3);
    EXPECT_EQ(prompt_on_show(s), "rate");

    s.gui->rate_us_pressed();
    EXPECT_EQ(s.pw.prefs().get_int(pref::rate_us_pressed), 1);
    EXPECT_FALSE(s.shown(s.gui->rate_us_panel));
}

TEST(IngamePrompts, AnsweringNoStoresItAndLaterWinsAskNothing) {
    {
        level_test::IngameScreen s(2);
        s.pw.prefs().set_int(pref::yes_no_rate_us, -1);
        s.win(60, 5);
        s.gui->yes_or_no(0);
        EXPECT_FALSE(s.shown(s.gui->want_to_rate));
        EXPECT_EQ(s.pw.prefs().get_int(pref::yes_no_rate_us), 0);
        // A no leaves the counter where the win put it, so the chooser is not run a second time.
        EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 2);
        s.gui->yes_or_no(7);  // anything else does nothing
        EXPECT_EQ(s.pw.prefs().get_int(pref::yes_no_rate_us), 0);
    }
    // A fresh screen with the no already stored. The counter staying at 1 shows that this win did
    // not run the chooser at all, unlike the win with the question still open.
    level_test::IngameScreen s(2);
    s.pw.prefs().set_int(pref::yes_no_rate_us, 0);
    s.win(60, 5);
    EXPECT_FALSE(s.shown(s.gui->want_to_rate));
    EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 1);
}

TEST(IngamePrompts, OnceTheyAgreedEveryWonLevelRunsTheChooser) {
    level_test::IngameScreen s(7);
    s.pw.prefs().set_int(pref::yes_no_rate_us, 1);
    s.win(60, 5);
    EXPECT_FALSE(s.shown(s.gui->want_to_rate));  // only a level 2 asks
    // The stored yes makes the win call the chooser directly, once, without asking again.
    EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 2);
}

TEST(IngamePrompts, AfterSharingTheSharePromptNeverComesBack) {
    level_test::IngameScreen s;
    s.pw.prefs().set_int(pref::rate_us_pressed, 1);
    s.gui->check_is_heyzap_avail();
    s.gui->check_is_heyzap_avail();
    ASSERT_EQ(prompt_on_show(s), "share");
    s.gui->share_game();
    // Four calls cover two turns at which a prompt would be due, so neither share nor rate comes
    // back once both are done.
    for (int i = 0; i < 4; ++i) {
        s.gui->check_is_heyzap_avail();
        EXPECT_EQ(prompt_on_show(s), "none");
    }
}

}  // namespace
