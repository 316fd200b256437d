// The boot: first-run defaults for release and development builds, consent,
// the release gate in testing mode, and a main menu that never comes in
// before the fake progress has run out.
#include "boot/preloadingscene.h"

#include <gtest/gtest.h>

#include <variant>

#include "ads/advertisements.h"
#include "boot/boot_scene_fixture.h"
#include "menus/store/show_values.h"
#include "platform/core/log.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using engine::PrefValue;
using kravok::preloadingscene;
using kravok::read_date;
using testing_support::BootScene;
using testing_support::BootSetup;
using testing_support::ProgressWorld;
namespace pref = kravok::pref;

// Starts the boot scene in a simulated world and checks what it leaves behind: stored preferences,
// the consent dialog and the moment the main menu replaces it. A test builds a world, may seed
// preferences or a BootSetup, calls boot, then reads the preference store or the widgets kept in
// scene. Since boot runs a single frame, the tests on the progress bar run the later frames
// themselves. The last test registers its own boot scene instead, so that a counter can be loaded
// together with it.
class Boot : public ::testing::Test {
  protected:
    // Starts the boot and runs its first frame.
    void boot(ProgressWorld& pw, BootSetup setup = {}) {
        testing_support::start_boot(pw.world(), setup, scene);
        // The first-run values are read straight after this frame, and the main menu test starts
        // its frame count at 1 because of it.
        pw.world().run_frames(1);
    }
    // Refilled at each boot with handles into the caller's world. That world is a local of the
    // test body and dies before the fixture, so read these only while it exists.
    BootScene scene;
};

// Compares the kind first and then the one alternative that v holds, so a number stored under the
// wrong type fails even if its value looks right.
void expect_value(const engine::PreferencesStore& prefs, const std::string& key,
                  const PrefValue& v) {
    // A failed ASSERT leaves only this helper; the loop in the calling test goes on with the next
    // key.
    ASSERT_EQ(prefs.kind(key), engine::kind_of(v)) << key;
    if (auto* i = std::get_if<std::int32_t>(&v)) {
        EXPECT_EQ(prefs.get_int(key), *i) << key;
    }
    if (auto* f = std::get_if<float>(&v)) {
        EXPECT_EQ(prefs.get_float(key), *f) << key;
    }
    if (auto* s = std::get_if<std::string>(&v)) {
        EXPECT_EQ(prefs.get_string(key), *s) << key;
    }
}

TEST_F(Boot, AFreshReleaseInstallGetsTheFirstRunValues) {
    ProgressWorld pw;
    boot(pw);
    // The literal picks the expected kind: 10 makes an int entry and 6.0f a float one. Dropping
    // the suffix would make expect_value fail on the kind.
    const std::vector<std::pair<std::string, PrefValue>> expected = {
        {pref::level_fail_count(1), 1},
        {pref::level_fail_count(5), 1},
        {std::string(pref::Admob_ad_count), 1},
        {std::string(pref::Vanta_ad_count), 1},
        {std::string(pref::Home_ad_count), 1},
        {std::string(pref::Reward_ad_count), 1},
        {std::string(pref::level_start_count), 1},
        {std::string(pref::consent), -1},
        {std::string(pref::which_country), std::string()},
        {std::string(pref::fake_loading_time_factor), 6.0f},
        {std::string(pref::total_coins), 10},
        {std::string(pref::level_end_total_fps), 60.0f},
        {std::string(pref::sen_value), 0.5f},
        {std::string(pref::air_strike_count), 2},
        {std::string(pref::medic_pack_count), 3},
        {std::string(pref::yes_no_rate_us), -1},
        {std::string(pref::sound_value), 0.5f},
        {std::string(pref::music_value), 0.5f},
        {std::string(pref::grenade_count), 2},
        {std::string(pref::tut), 0},
        {std::string(pref::rate_us_pressed), 0},
        {std::string(pref::UserConsent), 1},
        {std::string(pref::dev_rel), 1},  // the scene's release date (2016) is past
    };
    for (const auto& [key, value] : expected) expect_value(pw.prefs(), key, value);
    // Levels 1 and 5 are in the table, so the missing key for 6 marks where the counters stop.
    EXPECT_FALSE(pw.prefs().has_key(pref::level_fail_count(6)));
    EXPECT_FALSE(pw.prefs().has_key(pref::CcpaConsent));
    EXPECT_FALSE(preloadingscene::ignore_country);
    EXPECT_TRUE(kravok::Advertisements::Instance(pw.world()).initialized());
    // UserConsent was stored as 1 during this same boot, and the dialog stays hidden while the
    // panel shows.
    EXPECT_FALSE(scene.dialog->active_self());
    EXPECT_TRUE(scene.panel->active_self());
}

// The counterpart of the -1 in the first-run table: with can_show_direct_rate_us set, the same key
// starts at 1.
TEST_F(Boot, TheRateQuestionDefaultFollowsTheScene) {
    ProgressWorld pw;
    BootSetup setup;
    setup.can_show_direct_rate_us = true;
    boot(pw, setup);
    EXPECT_EQ(pw.prefs().get_int(pref::yes_no_rate_us), 1);
}

// Each value differs from its first-run default (10, 0, 0.5 and an empty string). Two of them are
// zero, so a boot that took zero to mean "not set" would fail here; what counts is whether the key
// exists.
TEST_F(Boot, ASecondStartOverwritesNothing) {
    ProgressWorld pw;
    boot(pw);
    pw.prefs().set_int(pref::total_coins, 0);
    pw.prefs().set_int(pref::tut, 5);
    pw.prefs().set_float(pref::sound_value, 0.0f);
    pw.prefs().set_string(pref::which_country, "Chile");
    pw.restart();
    boot(pw);
    EXPECT_EQ(pw.prefs().get_int(pref::total_coins), 0);
    EXPECT_EQ(pw.prefs().get_int(pref::tut), 5);
    EXPECT_EQ(pw.prefs().get_float(pref::sound_value), 0.0f);
    EXPECT_EQ(pw.prefs().get_string(pref::which_country), "Chile");
}

// The 2 is stored before the boot, yet it does not survive, unlike the coins and volumes in the
// test above.
TEST_F(Boot, ADeclinedConsentIsOverwrittenWithAcceptAtEveryStart) {
    ProgressWorld pw;
    pw.prefs().set_int(pref::UserConsent, 2);
    boot(pw);
    EXPECT_EQ(pw.prefs().get_int(pref::UserConsent), 1);
    EXPECT_FALSE(scene.dialog->active_self());
}

// Development builds: coins and the release gate for testing.
TEST_F(Boot, DevelopmentBuildsOpenTheGateAndGiveTestingCoins) {
    struct Case {
        const char* name;
        bool date_checker;
        bool do_not_increase_coins;
        bool do_not_alter_date_checker;
        int coins;
        int dev_rel;  // -1: absent
    };
    // Read with the release year of 2099 set below: a dev_rel of 1 comes from the development
    // build opening the gate, not from the date. With the checker left alone the date decides and
    // gives 0, and with no checker the key is never written.
    const Case cases[] = {
        {"plain", true, false, false, 999999, 1},
        {"fewer coins", true, true, false, 20, 1},
        // The scene's release year is in the future: left alone, it stays shut.
        {"checker left alone", true, false, true, 999999, 0},
        {"no checker", false, false, false, 999999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so the coins are first-run values again and not those kept
        // from the row before.
        ProgressWorld pw({.development_build = true});
        BootSetup setup;
        setup.date_checker = c.date_checker;
        setup.expected_release_year = 2099;
        setup.do_not_increase_coins = c.do_not_increase_coins;
        setup.do_not_alter_date_checker = c.do_not_alter_date_checker;
        boot(pw, setup);
        EXPECT_EQ(pw.prefs().get_int(pref::total_coins), c.coins);
        // The key is looked up first so that an absent gate (-1) is told apart from one stored as
        // shut (0).
        EXPECT_EQ(pw.prefs().has_key(pref::dev_rel) ? pw.prefs().get_int(pref::dev_rel) : -1,
                  c.dev_rel);
        // dev_release is a static member, so in the row without a checker its value may stem from
        // an earlier row and is not compared.
        if (c.date_checker) {
            EXPECT_EQ(read_date::dev_release, c.dev_rel == 1);
        }
        EXPECT_TRUE(preloadingscene::ignore_country);
        TearDown();
    }
}

// With the preference store as the only service added, the boot cannot learn the build type. It
// falls back to the release value of 10 coins, not 999999, and says so in one warning.
TEST_F(Boot, WithoutThePlatformsServicesItBehavesAsARelease) {
    testing_support::TestWorld world;
    world.add_service<engine::PreferencesStore>();
    engine::LogCapture log;
    testing_support::start_boot(world, {}, scene);
    world.run_frames(1);
    EXPECT_EQ(engine::PreferencesStore::of(world).get_int(pref::total_coins), 10);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "assumes a release build"), 1);
}

// The main menu comes in right after the fake progress, however fast or
// slow the real load is.
TEST_F(Boot, TheMainMenuNeverComesBeforeTheFakeProgressEnds) {
    // The fake progress takes about 60 frames: a load of 0 or 30 steps is ready before it ends,
    // one of 150 outlasts it.
    for (int steps : {0, 30, 150}) {
        SCOPED_TRACE(steps);
        ProgressWorld pw;
        BootSetup setup;
        setup.time_to_load = 1.0f;
        setup.main_menu_preparation_steps = steps;
        boot(pw, setup);
        auto& w = pw.world();
        int frame = 1;
        int fake_done = -1;  // the frame in which the fake progress ran out
        std::vector<std::string> labels;
        // The limit of 400 frames keeps a menu that never comes from hanging the test; the ASSERT
        // on the scene name then reports it.
        while (w.scenes().active_name() == "boot" && frame < 400) {
            w.run_frames(1);
            ++frame;
            // The handle is empty once the boot scene is gone, so the label is read only while the
            // progress object still exists.
            if (kravok::fake_loading* p = scene.progress.get()) {
                if (!p->canRun && fake_done < 0) fake_done = frame;
                labels.push_back(scene.label->text());
            }
        }
        ASSERT_EQ(w.scenes().active_name(), "main_menu");
        ASSERT_GT(fake_done, 0);
        EXPECT_GT(frame, fake_done);
        // 1 s of fake progress is about 60 frames; a slower load is let in
        // the moment it is ready.
        if (steps < 50) {
            // Together with the check above this leaves exactly one possible frame: the one after
            // fake_done.
            EXPECT_LE(frame, fake_done + 1);
        } else {
            EXPECT_GE(frame, steps);
            EXPECT_LE(frame, steps + 2);
        }
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back(), "100%");
    }
}

TEST_F(Boot, TheFakeProgressCountsUpOnScaledTime) {
    ProgressWorld pw;
    BootSetup setup;
    setup.time_to_load = 2.0f;
    boot(pw, setup);
    auto& w = pw.world();
    w.run_frames(60);  // one second: half way
    EXPECT_NEAR(scene.bar->fill_amount(), 0.5f, 0.01f);
    // The bar is a sum of 60 float steps, so it may end just under one half and show as 49%.
    EXPECT_TRUE(scene.label->text() == "49%" || scene.label->text() == "50%")
        << scene.label->text();
    w.time().set_time_scale(0);
    // These 300 frames are 5 s of real time, well over the 2 s load, so progress on unscaled time
    // would have finished here.
    w.run_frames(300);
    EXPECT_EQ(w.scenes().active_name(), "boot");
    EXPECT_TRUE(scene.progress->canRun);
    w.time().set_time_scale(1);
    // One second of progress is left, which is 60 frames; the two extra ones leave room for the
    // rounding and the scene change.
    w.run_frames(62);
    EXPECT_EQ(w.scenes().active_name(), "main_menu");
}

// Checks an order within the first frame: the first-run values must be stored before a counter in
// the same scene reads them. The world starts with no coins stored, so the 10 can only come from
// the boot.
TEST_F(Boot, BootCountersShowTheFreshValues) {
    ProgressWorld pw;
    auto& w = pw.world();
    BootScene s;
    // The builder captures s by reference and runs when the scene loads, so s has to outlive that
    // load.
    w.scenes().register_scene({"boot",
                               0,
                               [&s](engine::World& world) {
                                   testing_support::build_boot(world, {}, s);
                                   auto& label =
                                       world.create_object("coins").add_component<engine::Text>();
                                   auto& counter =
                                       label.game_object().add_component<kravok::show_values>();
                                   counter.text = &label;
                               },
                               {}});
    w.scenes().load("boot");
    w.run_frames(1);
    auto counters = w.find_objects_of_type<kravok::show_values>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->text->text(), "10");
}

}  // namespace
