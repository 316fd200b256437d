// The main menu's controller on a small scene of its panels: the start,
// the exit panel with and without the gated ad, the want-to-rate answer,
// the way into fighter selection, settings over the main panel.
#include "menus/hub/main_menu_1.h"

#include <gtest/gtest.h>

#include "ads/ad_policy.h"
#include "ads/advertisements.h"
#include "ads/promo/links.h"
#include "ads/read_date.h"
#include "menus/hub/header_panel.h"
#include "menus/menu_world.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

// The menu and the header sit on one object and share the same panels, so a panel switched through
// one is seen by the other. Each test gets a new world, and its body begins after the menu's first
// frame.
class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::TestWorld& w = mw.world();
        // Panels begin in the state opposite to the one the tests look for: "main" is hidden, so
        // finding it shown proves the menu opened it, while "close" and "decoration" are shown, so
        // finding them hidden proves they were put away.
        auto panel = [&](const char* name, bool active) {
            engine::GameObject& o = w.create_object(name);
            o.set_active(active);
            return engine::Ref<engine::GameObject>(&o);
        };
        menu = &w.create_object("menu").add_component<kravok::main_menu_1>();
        header = &menu->game_object().add_component<kravok::header_panel>();
        menu->main_menu_panel = panel("main", false);
        menu->level_selection_panel = panel("levels", false);
        menu->setting_menu_panel = panel("settings", false);
        menu->Weapon_Selection = panel("Weapon_Selection", false);
        menu->rate_us_panel = panel("exit", false);
        menu->adv_panel = panel("adv", false);
        menu->header_panel = panel("header", false);
        menu->nec_panel = panel("nec", false);
        menu->want_to_rate = panel("want_to_rate", true);
        menu->close_btn = panel("close", true);
        menu->anim = {panel("decoration", true)};
        header->setting_menu_panel = menu->setting_menu_panel;
        header->main_menu_panel = menu->main_menu_panel;
        header->adv_panel = menu->adv_panel;
        header->Weapon_Selection = menu->Weapon_Selection;
        // The fields are wired only after the components are added, so this frame is the first in
        // which the menu can work with its panels.
        w.run_frames(1);
    }
    // The flag is static and outlives the world; left true by the ad test, it would carry over
    // into the next one.
    void TearDown() override { kravok::read_date::dev_release = false; }
    bool up(const engine::Ref<engine::GameObject>& o) const { return o->active_self(); }

    menus_test::MenuWorld mw;
    kravok::main_menu_1* menu = nullptr;
    kravok::header_panel* header = nullptr;
};

TEST_F(MainMenu, StartShowsTheMainPanelTheBalanceAndKeepsTheScreenAwake) {
    EXPECT_TRUE(up(menu->main_menu_panel));
    EXPECT_TRUE(up(menu->adv_panel));
    // The fallback 99 differs from the expected value, so a key that was never written fails here.
    // The -1 is also distinct from the 0 and 1 that yes_or_no stores.
    EXPECT_EQ(mw.prefs().get_int(pref::yes_no_rate_us, 99), -1);
    EXPECT_EQ(mw.prefs().get_int(pref::fb_in_app, 99), 0);
    EXPECT_EQ(menu->level_no, 1);  // the highest unlocked level
    EXPECT_TRUE(mw.phone().screen_kept_awake());
}

TEST_F(MainMenu, TheExitButtonShowsTheExitPanelAndAnAdOnlyWhenTheGatesAreOpen) {
    struct Case {
        bool released;
        const char* country;
        bool ignore_country;
        int ads;
    };
    // Each of the last three rows changes one gate: a released build in Pakistan shows no ad,
    // ignore_country lifts that block, and Norway needs no lifting.
    const Case cases[] = {
        {false, "", false, 0},
        {true, "Pakistan", false, 0},
        {true, "Pakistan", true, 1},
        {true, "Norway", false, 1},
    };
    for (const Case& c : cases) {
        kravok::read_date::dev_release = c.released;
        // The menu is given the flag's address, so the flag must still exist when exit() runs; the
        // cases array outlives the loop.
        menu->ignore_country = &c.ignore_country;
        mw.prefs().set_string(pref::which_country, c.country);
        // The previous round left this panel open, and without closing it the check below would
        // pass even if exit() did nothing.
        menu->rate_us_panel->set_active(false);
        int shown = 0;
        // No network is set up and the phone is online: the request is the
        // house ad's.
        kravok::Advertisements::On_Show_Custom_Interstitial.subscribe(this, [&] { ++shown; });
        menu->exit();
        // The event is static and its handler refers to this round's local counter, so it has to
        // be removed before the round ends.
        kravok::Advertisements::On_Show_Custom_Interstitial.unsubscribe(this);
        EXPECT_TRUE(up(menu->rate_us_panel));
        EXPECT_EQ(shown, c.ads) << c.country << c.released;
    }
    // The counter is not reset between rounds, so four cases at one click each give 4.
    EXPECT_EQ(mw.camera->clicks, 4);
}

TEST_F(MainMenu, AnsweringNoStoresZeroAndQuitsYesStoresOneAndOffersTheRating) {
    // 7 is neither answer, so the question stays up as SetUp left it.
    menu->yes_or_no(7);
    EXPECT_TRUE(up(menu->want_to_rate));
    menu->yes_or_no(1);
    EXPECT_EQ(mw.prefs().get_int(pref::yes_no_rate_us), 1);
    EXPECT_TRUE(up(menu->rate_us_panel));
    EXPECT_FALSE(mw.world().quit_requested());
    // The second answer replaces the stored 1, and only this one asks the world to quit.
    menu->yes_or_no(0);
    EXPECT_EQ(mw.prefs().get_int(pref::yes_no_rate_us), 0);
    EXPECT_FALSE(up(menu->want_to_rate));
    EXPECT_TRUE(mw.world().quit_requested());
}

// Records the level in game_data at the moment fighter selection opens.
class LevelAtOpening : public engine::Component {
  public:
    int seen = 0;
    void on_enable() override { seen = kravok::game_data::Instance(world()).level_no; }
};

TEST_F(MainMenu, ChoosingLevel7StoresItBeforeFighterSelectionOpens) {
    // The panel is still hidden, so the probe's on_enable waits until the panel opens. A level
    // stored after that moment would leave another number in seen.
    auto& probe = menu->Weapon_Selection->add_component<LevelAtOpening>();
    menu->play_btn_presssed();
    EXPECT_TRUE(up(menu->level_selection_panel));
    EXPECT_TRUE(up(menu->header_panel));
    EXPECT_FALSE(up(menu->close_btn));
    EXPECT_FALSE(up(menu->anim[0]));
    menu->level_btn_pressed(7);
    EXPECT_EQ(probe.seen, 7);
    EXPECT_EQ(menu->level_no, 7);
    EXPECT_FALSE(up(menu->level_selection_panel));
    EXPECT_TRUE(up(menu->Weapon_Selection));
}

TEST_F(MainMenu, SettingsOpenedFromTheMainPanelGiveItBackWhenClosed) {
    menu->setting_btn_pressed();
    EXPECT_FALSE(up(menu->main_menu_panel));
    EXPECT_TRUE(up(menu->setting_menu_panel));
    menu->settings_closing();
    header->back_of_settings_pressed();
    EXPECT_TRUE(up(menu->main_menu_panel));
    EXPECT_TRUE(up(menu->anim[0]));
    EXPECT_FALSE(up(menu->setting_menu_panel));

    // From the header over level selection, the main panel stays away.
    menu->play_btn_presssed();
    // This time the header opens the settings while level selection is up, so closing them must
    // not bring the main panel back; only leaving level selection does.
    header->setting_btn_pressed();
    menu->settings_closing();
    header->back_of_settings_pressed();
    EXPECT_FALSE(up(menu->main_menu_panel));
    EXPECT_TRUE(up(menu->level_selection_panel));
    menu->back_of_level_selection_pressed();
    EXPECT_TRUE(up(menu->main_menu_panel));
    EXPECT_FALSE(up(menu->header_panel));
}

TEST_F(MainMenu, TheRateButtonRemembersItAndOpensTheStorePage) {
    kravok::links::rate_us_link = "market://details?id=" + mw.phone().package_id();
    menu->rate_us_main_menu();
    // Cleared before the checks, because a failing ASSERT returns early and would leave the static
    // link set for other tests.
    kravok::links::rate_us_link.clear();
    EXPECT_EQ(mw.prefs().get_int(pref::rate_us_pressed), 1);
    // A failed ASSERT stops the test here, which keeps the next line from indexing an empty list.
    ASSERT_EQ(mw.phone().opened_urls().size(), 1u);
    EXPECT_NE(mw.phone().opened_urls()[0].find(mw.phone().package_id()), std::string::npos);
}

}  // namespace
