// A won level's pay: the worked examples of the coin rule, the unlock, the
// result panel's figures, doubling for a video and the share bonus; a lost
// level pays nothing.
#include "level/level_coins.h"

#include "ingame_screen_fixture.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

struct PayCase {
    int level;
    int unlocked;  // "levels_unlocked" before
    float seconds;
    int enemies;
    int coins;  // paid
    int unlocked_after;
};

using Scoring = level_test::IngameScreenTest<3>;

TEST(LevelCoins, TheWorkedExamples) {
    const PayCase cases[] = {
        {3, 3, 40, 5, 21, 4},      // a first win of level 3
        {20, 20, 500, 5, 55, 21},  // a first win of level 20, however slow
        {1, 5, 100, 12, 6, 5},     // a replay of level 1: 100 / 10 = 10 <= 12
        {1, 5, 150, 12, 3, 5},     // the same replay in 150 seconds
        {1, 5, 120, 12, 6, 5},     // exactly on the line still pays 6
        {4, 2, 10, 5, 23, 3},      // beyond the highest unlocked counts as a first clear
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " in " + std::to_string(c.seconds));
        int coins = kravok::level_coins::time_bonus(c.seconds, c.enemies);
        if (kravok::level_coins::is_first_clear(c.level, c.unlocked))
            coins = kravok::level_coins::first_clear(c.level);
        EXPECT_EQ(coins, c.coins);
    }
}

TEST(LevelCoins, AScreenPaysEachCaseIntoTheStoreAndShowsIt) {
    const PayCase cases[] = {
        {3, 3, 40, 5, 21, 4},
        {1, 5, 100, 12, 6, 5},
        {1, 5, 150, 12, 3, 5},
        {20, 20, 500, 5, 55, 21},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " in " + std::to_string(c.seconds));
        level_test::IngameScreen s(c.level);
        s.pw.prefs().set_int(pref::total_coins, 100);
        s.pw.prefs().set_int(pref::levels_unlocked, c.unlocked);
        s.win(c.seconds, c.enemies);
        EXPECT_EQ(s.gui->level_coins, c.coins);
        EXPECT_EQ(s.pw.prefs().get_int(pref::total_coins), 100 + c.coins);
        EXPECT_EQ(s.pw.prefs().get_int(pref::levels_unlocked), c.unlocked_after);
        EXPECT_EQ(s.gui->game_end_total_coins->text(), std::to_string(c.coins));
        EXPECT_EQ(s.gui->game_end_enemies_killed->text(), std::to_string(c.enemies));
        EXPECT_EQ(s.gui->game_end_total_time->text(), kravok::clock_text(c.seconds));
    }
}

TEST_F(Scoring, TheResultPanelReplacesTheControlsWithAnInterstitial) {
    level_test::AdRequests ads;
    gui->pause_panel->set_active(true);
    win(75.4f, 5);
    EXPECT_EQ(ads.count, 1);
    EXPECT_TRUE(shown(gui->level_success_panel));
    EXPECT_TRUE(shown(gui->adv_panel));
    EXPECT_FALSE(shown(gui->ingame_panel));
    EXPECT_FALSE(shown(gui->pause_panel));
    EXPECT_EQ(gui->game_end_total_time->text(), "01:15");
    EXPECT_TRUE(gui->game_ended_bool);
}

TEST_F(Scoring, DoublingAFirstClearOfLevelThreeAddsTwentyOneMoreAndShowsFortyTwo) {
    prefs().set_int(pref::total_coins, 10);
    prefs().set_int(pref::levels_unlocked, 3);
    win(40, 5);
    ASSERT_EQ(prefs().get_int(pref::total_coins), 31);
    gui->reward_video_add_coins();
    EXPECT_EQ(prefs().get_int(pref::total_coins), 52);
    EXPECT_EQ(gui->level_coins, 42);
    EXPECT_EQ(gui->double_coins_text->text(), "42");
    EXPECT_EQ(gui->game_end_total_coins->text(), "42");
    EXPECT_TRUE(shown(gui->doubled_panel));
    gui->ok_pressed_doubled();
    EXPECT_FALSE(shown(gui->doubled_panel));
}

TEST_F(Scoring, ALostLevelPaysNothingAndShowsTheFailPanelWithAnInterstitial) {
    prefs().set_int(pref::total_coins, 10);
    prefs().set_int(pref::levels_unlocked, 3);
    level_test::AdRequests ads;
    gui->game_ended(false);
    EXPECT_EQ(ads.count, 1);
    EXPECT_TRUE(shown(gui->level_fail_panel));
    EXPECT_FALSE(shown(gui->level_success_panel));
    EXPECT_FALSE(shown(gui->controls));
    EXPECT_EQ(prefs().get_int(pref::total_coins), 10);
    EXPECT_EQ(prefs().get_int(pref::levels_unlocked), 3);
    // A late blow on the fighter does not bring the controls back over it.
    gui->ActivateInGamePanel();
    EXPECT_FALSE(shown(gui->ingame_panel));
}

TEST_F(Scoring, SharingPaysAHundredOnceAndTheLabelShowsTheBalance) {
    prefs().set_int(pref::total_coins, 50);
    prefs().set_int(pref::levels_unlocked, 9);
    win(40, 5);  // a replay: 6 coins
    ASSERT_EQ(prefs().get_int(pref::total_coins), 56);
    gui->share_us_panel->set_active(true);
    gui->share_game();
    EXPECT_EQ(prefs().get_int(pref::total_coins), 156);
    EXPECT_EQ(prefs().get_int(pref::share_us_propmt), 1);
    EXPECT_EQ(gui->game_end_total_coins->text(), "156");
    EXPECT_FALSE(shown(gui->share_us_panel));
    EXPECT_TRUE(shown(gui->share_added_coins));
    gui->ok_pressed_share_added_coins();
    EXPECT_FALSE(shown(gui->share_added_coins));
}

}  // namespace
