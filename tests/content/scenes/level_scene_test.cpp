// The level scene "1" and its screens across scene changes, with the
// program's own services: the level's controls and help come with the
// level and go with it, a level opens without a black flash, the result's
// doubling button pays through a rewarded video, and an empty consumable
// button opens the in-level store.
#include "content/scenes/level_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/advertisements.h"
#include "ads/reward_video_interface.h"
#include "ads/scripted_adapter.h"
#include "combat/hud/ui_help_text.h"
#include "combat/hud/ui_manager.h"
#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "level/air_strike_movement.h"
#include "level/ingame_gui.h"
#include "level/level_consumables.h"
#include "level/state/game_manager.h"
#include "menus/store/store1.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"
#include "support/app_world.h"
#include "support/buttons_apart.h"

namespace {

using testing_support::AppWorld;

namespace level_test_ads {
// Counts the interstitials asked for (each raises the house-ad event).
struct Interstitials {
    int count = 0;
    Interstitials() {
        kravok::Advertisements::On_Show_Custom_Interstitial.subscribe(this, [this] { ++count; });
    }
    ~Interstitials() { kravok::Advertisements::On_Show_Custom_Interstitial.unsubscribe(this); }
    Interstitials(const Interstitials&) = delete;
    Interstitials& operator=(const Interstitials&) = delete;
};
}  // namespace level_test_ads

class LevelScene : public ::testing::Test {
  protected:
    testing_support::TestWorld& world() { return app.world(); }
    // A level is entered past its walk-in (Return presses SKIP), up to
    // its start panel, where the fight's screens are up.
    void enter(std::string_view scene, int frames = 5) {
        app.load(scene);
        app.world().run_frames(2);
        ASSERT_EQ(world().scenes().active_name(), scene);
        if (scene == kravok::scene::level) {
            app.script().tap(engine::Key::Return);
            app.world().run_frames(2);
        }
        app.world().run_frames(frames);
    }

    // Return through the first-level information and the tutorial, then
    // the start panel: the fight runs.
    void start_fight() {
        for (int i = 0; i < 8 && world().time().time_scale() == 0; ++i) {
            app.script().tap(engine::Key::Return);
            app.world().run_frames(3);
        }
        ASSERT_GT(world().time().time_scale(), 0);
    }

    kravok::UIManager* screens() { return world().find_object_of_type<kravok::UIManager>(true); }

    // Graphics of the level's screens that a frame would draw: active,
    // enabled and not fully clear.
    std::vector<std::string> drawn_screen_graphics() {
        std::vector<std::string> drawn;
        kravok::UIManager* ui = screens();
        if (!ui) return drawn;
        for (engine::Graphic* g : ui->get_components_in_children<engine::Graphic>(true)) {
            if (g->game_object().active_in_hierarchy() && g->enabled() && g->drawn_color().a > 0)
                drawn.push_back(g->name());
        }
        return drawn;
    }
    bool drawn(std::string_view name) {
        const auto all = drawn_screen_graphics();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    // A touch control the level has put up: active and enabled, whether or
    // not it is faded out for a player on the keys (these tests skip the
    // walk-in with Return).
    bool control_up(std::string_view name) {
        kravok::UIManager* ui = screens();
        if (!ui) return false;
        for (engine::Graphic* g : ui->get_components_in_children<engine::Graphic>(true))
            if (g->name() == name && g->game_object().active_in_hierarchy() && g->enabled())
                return true;
        return false;
    }
    engine::Text* help_line() {
        auto* help = world().find_object_of_type<kravok::UIHelpText>(true);
        return help ? help->get_component<engine::Text>() : nullptr;
    }
    bool help_shown() {
        engine::Text* t = help_line();
        return t && t->game_object().active_in_hierarchy() && t->enabled();
    }

    AppWorld app;
};

TEST_F(LevelScene, LeavingForTheMenuLeavesNothingOfTheLevelsScreensAndComingBackShowsThemAgain) {
    enter(kravok::scene::main_menu);
    enter(kravok::scene::level, 90);  // past the fade-in
    EXPECT_TRUE(control_up("Joystick"));
    EXPECT_TRUE(control_up("PunchButton"));
    EXPECT_TRUE(help_shown());
    start_fight();
    world().run_seconds(10);  // the help has slid away
    EXPECT_FALSE(help_shown());

    enter(kravok::scene::main_menu);
    EXPECT_EQ(drawn_screen_graphics(), std::vector<std::string>{})
        << "the level's screens stay behind over the menu";

    enter(kravok::scene::level, 90);
    EXPECT_TRUE(control_up("Joystick"));
    EXPECT_TRUE(control_up("KickButton"));
    EXPECT_TRUE(help_shown()) << "the help line comes with every level, not only the first";
    ASSERT_TRUE(help_line());
    EXPECT_NE(help_line()->text().find("Z"), std::string::npos);
}

TEST_F(LevelScene, ARestartedLevelShowsItsControlsAndHelpAgain) {
    enter(kravok::scene::level, 60);
    start_fight();
    world().run_seconds(10);
    ASSERT_FALSE(help_shown());
    enter(kravok::scene::level, 90);
    EXPECT_TRUE(control_up("Joystick"));
    EXPECT_TRUE(help_shown());
}

// The window losing focus mid-fight (a scripted focus loss, as the input
// service reports the platform's) freezes time behind the pause panel,
// with no interstitial asked for; RESUME carries on. Behind the start
// panel and in an open pause it changes nothing.
TEST_F(LevelScene, LosingFocusMidFightPausesTheLevel) {
    level_test_ads::Interstitials asked;
    enter(kravok::scene::level, 30);
    auto* gui = world().find_object_of_type<kravok::IngameGui>(true);
    ASSERT_TRUE(gui && gui->pause_panel);
    auto paused = [&] { return gui->pause_panel->active_in_hierarchy(); };
    app.script().interrupt();
    world().run_frames(2);
    EXPECT_FALSE(paused()) << "behind the start panel";

    start_fight();
    world().run_seconds(1);
    const double clock = world().time().time_precise();
    app.script().interrupt();
    world().run_frames(2);
    EXPECT_TRUE(paused());
    EXPECT_EQ(world().time().time_scale(), 0);
    world().run_seconds(2);
    EXPECT_NEAR(world().time().time_precise(), clock, 0.05) << "time stands still";
    EXPECT_EQ(asked.count, 0) << "a pause the player did not ask for shows no ad";

    app.script().interrupt();  // focus lost again while paused
    world().run_frames(2);
    EXPECT_TRUE(paused());
    app.script().tap(engine::Key::Return);  // RESUME, the pause panel's first button
    world().run_frames(3);
    EXPECT_FALSE(paused());
    EXPECT_GT(world().time().time_scale(), 0);
}

// Frame by frame from the menu into a level: once the level has shown,
// no frame drops back to black.
TEST_F(LevelScene, ALevelOpensWithoutABlackFlash) {
    enter(kravok::scene::main_menu);
    app.draw_every_frame();
    app.load(kravok::scene::level);
    std::vector<float> brightness;
    for (int i = 0; i < 150; ++i) {
        world().run_frames(1);
        ASSERT_TRUE(app.last_frame());
        brightness.push_back(testing_support::mean_brightness(*app.last_frame()));
    }
    const float settled = brightness.back();
    ASSERT_GT(settled, 40.0f) << "the level is lit once open";
    const auto shown = std::find_if(brightness.begin(), brightness.end(),
                                    [settled](float b) { return b > settled * 0.5f; });
    ASSERT_NE(shown, brightness.end());
    const float darkest_after = *std::min_element(shown, brightness.end());
    EXPECT_GT(darkest_after, settled * 0.4f)
        << "frame " << (shown - brightness.begin()) << " showed the level at " << *shown
        << ", a later frame fell to " << darkest_after;
}

// The result's DOUBLE COINS button shows while a rewarded video is ready;
// a video watched to the end pays the level's coins a second time and says
// so; the button is gone after one use.
TEST_F(LevelScene, TheDoublingButtonPaysTheLevelsCoinsAgainAfterAWatchedVideo) {
    namespace pref = kravok::pref;
    enter(kravok::scene::level, 60);
    start_fight();
    auto& network = ads_testing::add_scripted(kravok::Advertisements::Instance(world()),
                                              kravok::SupportedAdvertisers::Vanta);
    network.rewarded = true;
    auto* gui = world().find_object_of_type<kravok::IngameGui>();
    ASSERT_NE(gui, nullptr);
    gui->game_ended(true);
    world().run_frames(3);
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const int paid = prefs.get_int(pref::total_coins);
    ASSERT_GT(gui->level_coins, 0);

    auto videos =
        gui->level_success_panel->get_components_in_children<kravok::reward_video_interface>(true);
    ASSERT_EQ(videos.size(), 1u);
    auto* twice = videos.front()->get_component<engine::Button>();
    ASSERT_NE(twice, nullptr);
    ASSERT_TRUE(twice->game_object().active_in_hierarchy());
    const int level_coins = gui->level_coins;
    twice->click();
    ASSERT_TRUE(network.pending_video);
    network.pending_video(true, "Vanta");
    world().run_frames(1);
    EXPECT_EQ(prefs.get_int(pref::total_coins), paid + level_coins);
    EXPECT_EQ(gui->level_coins, 2 * level_coins);
    EXPECT_TRUE(gui->doubled_panel->active_in_hierarchy());
    EXPECT_FALSE(twice->game_object().active_in_hierarchy());
}

// The result's first row: NEXT alone in the middle of the card while no
// video is ready (offline, or none loaded yet), NEXT and DOUBLE COINS side
// by side, clear of each other, while one is.
TEST_F(LevelScene, TheResultsNextButtonSitsInTheMiddleUnlessDoubleCoinsIsBesideIt) {
    auto centre_x = [](const engine::RectTransform& r) {
        const auto c = r.screen_corners();  // lower left, upper left, upper right, lower right
        return (c[0].x + c[2].x) / 2;
    };
    auto half_width = [](const engine::RectTransform& r) {
        const auto c = r.screen_corners();
        return (c[2].x - c[0].x) / 2;
    };
    for (const bool video_ready : {false, true}) {
        SCOPED_TRACE(video_ready ? "a video is ready" : "no video is ready");
        enter(kravok::scene::level, 60);
        start_fight();
        if (video_ready) {
            ads_testing::add_scripted(kravok::Advertisements::Instance(world()),
                                      kravok::SupportedAdvertisers::Vanta)
                .rewarded = true;
        }
        auto* gui = world().find_object_of_type<kravok::IngameGui>();
        ASSERT_NE(gui, nullptr);
        gui->game_ended(true);
        world().run_frames(90);
        engine::Transform* card = gui->level_success_panel->transform().find("card");
        ASSERT_NE(card, nullptr);
        engine::Transform* next = card->find("NEXT Button");
        engine::Transform* twice = card->find("DOUBLE COINS Button");
        ASSERT_TRUE(next && twice);
        auto* card_rect = card->game_object().get_component<engine::RectTransform>();
        auto* next_rect = next->game_object().get_component<engine::RectTransform>();
        auto* twice_rect = twice->game_object().get_component<engine::RectTransform>();
        ASSERT_TRUE(card_rect && next_rect && twice_rect);
        ASSERT_EQ(twice->game_object().active_in_hierarchy(), video_ready);
        if (!video_ready) {
            EXPECT_NEAR(centre_x(*next_rect), centre_x(*card_rect), 1.0f);
        } else {
            EXPECT_LE(centre_x(*next_rect) + half_width(*next_rect),
                      centre_x(*twice_rect) - half_width(*twice_rect))
                << "NEXT overlaps DOUBLE COINS";
            EXPECT_NEAR((centre_x(*next_rect) + centre_x(*twice_rect)) / 2, centre_x(*card_rect),
                        1.0f);
        }
    }
}

// On every card of the level the focus ring (7 units round a button) stays
// clear of the card's other buttons: two buttons are at least two rings
// apart, so the ring never touches or covers a neighbour.
TEST_F(LevelScene, NoCardsButtonsSitSoCloseThatTheFocusRingTouchesANeighbour) {
    enter(kravok::scene::level, 60);
    auto* gui = world().find_object_of_type<kravok::IngameGui>();
    ASSERT_NE(gui, nullptr);
    const std::pair<const char*, engine::GameObject*> cards[] = {
        {"result", gui->level_success_panel.get()}, {"knocked out", gui->level_fail_panel.get()},
        {"pause", gui->pause_panel.get()},          {"help", gui->help_panel.get()},
        {"rate question", gui->want_to_rate.get()}, {"rate us", gui->rate_us_panel.get()},
        {"share", gui->share_us_panel.get()},       {"coins doubled", gui->doubled_panel.get()},
    };
    for (const auto& [what, card] : cards) {
        SCOPED_TRACE(what);
        ASSERT_NE(card, nullptr);
        card->set_active(true);
        world().run_frames(90);  // popped in
        testing_support::expect_buttons_apart(*card, 2 * engine::ButtonNavigator::kRingMargin);
        card->set_active(false);
    }
}

// Out of air strikes, the button (its key A) opens the store over the
// fight, which stands still at every visit; what is bought shows on the
// button at once and can be used when the store closes (Escape).
// An air strike is a bought item: a second press while the first jet is
// still on its way (a double tap) or a press with no enemy standing would
// spend one on nobody.
TEST_F(LevelScene, AnAirStrikeIsSpentOnlyWhenItWouldFellSomeone) {
    namespace pref = kravok::pref;
    enter(kravok::scene::level, 60);
    start_fight();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    prefs.set_int(pref::air_strike_count, 3);
    world().find_object_of_type<kravok::level_consumables>()->refresh();
    auto standing = [&] {
        int n = 0;
        for (engine::GameObject* e : world().find_all_with_tag("Enemy")) {
            auto* health = e->get_component<kravok::HealthSystem>();
            n += health && !health->isDead();
        }
        return n;
    };
    for (int i = 0; i < 600 && standing() == 0; ++i) world().run_frames(1);
    ASSERT_GT(standing(), 0) << "no enemy came";

    app.script().tap(engine::Key::A);
    world().run_frames(3);
    app.script().tap(engine::Key::A);  // the jet has not set off yet
    world().run_frames(3);
    EXPECT_EQ(prefs.get_int(pref::air_strike_count), 2);
    EXPECT_EQ(prefs.get_int(pref::air_strikes_used), 1);

    world().run_seconds(kravok::air_strike_movement::kTakeOffDelay + 2.0f);
    ASSERT_EQ(standing(), 0) << "the strike left someone standing";
    app.script().tap(engine::Key::A);
    world().run_frames(3);
    EXPECT_EQ(prefs.get_int(pref::air_strike_count), 2) << "spent on nobody";
}

// Out of air strikes, the button opens the store over the frozen fight at
// every visit, its keys on the air strikes' deals.
TEST_F(LevelScene, AnEmptyConsumableOpensTheStoreWhichFreezesTheFightAtEveryVisit) {
    namespace pref = kravok::pref;
    enter(kravok::scene::level, 60);
    start_fight();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    prefs.set_int(pref::air_strike_count, 0);
    prefs.set_int(pref::total_coins, 2000);
    auto* uses = world().find_object_of_type<kravok::level_consumables>();
    ASSERT_TRUE(uses && uses->store.get() && uses->store_blocker.get());
    kravok::store1& store = *uses->store;
    uses->refresh();
    const int packs_before = prefs.get_int(pref::medic_pack_count);

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        app.script().tap(engine::Key::A);
        world().run_frames(3);
        EXPECT_TRUE(store.is_store_selected);
        EXPECT_EQ(world().time().time_scale(), 0) << "the fight runs under the store";
        EXPECT_TRUE(uses->store_blocker->active_in_hierarchy());
        EXPECT_EQ(prefs.get_int(pref::air_strikes_used), 0);
        app.script().tap(engine::Key::Escape);
        world().run_frames(3);
        EXPECT_FALSE(store.is_store_selected);
        EXPECT_GT(world().time().time_scale(), 0);
        EXPECT_FALSE(uses->store_blocker->active_in_hierarchy());
    }

    // Opened by the empty air strike, the keys start on the air strikes:
    // Return buys one (it bought a medic pack).
    app.script().tap(engine::Key::A);
    world().run_frames(3);
    app.script().tap(engine::Key::Return);
    world().run_frames(3);
    EXPECT_EQ(prefs.get_int(pref::air_strike_count), 1);
    EXPECT_EQ(prefs.get_int(pref::medic_pack_count), packs_before);
    app.script().tap(engine::Key::Escape);
    world().run_frames(3);
    prefs.set_int(pref::air_strike_count, 0);
    prefs.set_int(pref::total_coins, 2000);
    uses->refresh();

    app.script().tap(engine::Key::A);
    world().run_frames(3);
    store.buy_air_strike_pack(3, 500);
    EXPECT_EQ(uses->air_strike_count_text->text(), "3");
    app.script().tap(engine::Key::Escape);
    world().run_frames(3);
    app.script().tap(engine::Key::A);
    world().run_frames(3);
    EXPECT_FALSE(store.is_store_selected);
    EXPECT_EQ(prefs.get_int(pref::air_strike_count), 2);
    EXPECT_EQ(prefs.get_int(pref::air_strikes_used), 1);
    EXPECT_EQ(prefs.get_int(pref::total_coins), 1500);
}

// The level's background load builds each part of its screen hidden (so a
// run's first level finds its pictures painted) and keeps none of it: over
// the menu nothing more is drawn, nothing stays, and the level still opens
// with its screens.
TEST_F(LevelScene, ItsBackgroundLoadBuildsTheScreensHiddenAndKeepsNothing) {
    enter(kravok::scene::main_menu);
    const engine::SceneDefinition* level = world().scenes().find(kravok::scene::level);
    ASSERT_TRUE(level);
    ASSERT_FALSE(level->preparation.empty());
    auto* ui = world().service<engine::UiSystem>();
    ASSERT_TRUE(ui);
    const std::size_t objects = world().object_count();
    const std::size_t canvases = ui->canvases(world()).size();
    for (const auto& step : level->preparation) {
        step(world());
        EXPECT_EQ(ui->canvases(world()).size(), canvases) << "a hidden part is drawn";
        world().run_frames(1);
    }
    EXPECT_EQ(world().object_count(), objects);

    enter(kravok::scene::level, 90);
    EXPECT_TRUE(control_up("Joystick"));
    EXPECT_TRUE(help_shown());
}

}  // namespace
