// The stored window settings: what bad stored values read as, the windowed
// start they open (a --window flag and headless runs keep their own), and a
// window stepped through the sizes on a real (offscreen) display.
#include "options/display_settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/platform_services.h"
#include "platform/input/sdl_input.h"
#include "platform/render/display.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

namespace pref = kravok::pref;
using Prefs = engine::PreferencesStore;

// Takes the window settings through their whole round: stored values are read into
// DisplaySettings, display_options turns them into the options for a start, and changes made on an
// open display are written back. The first two tests need no display. The last two open one and
// compare its state with the preferences after each change, so a setting that is applied but not
// stored, or stored but not applied, fails.
TEST(DisplaySettings, WhatStoredValuesReadAs) {
    // Each row writes some keys and names the full settings expected, so a bad value in one key
    // must also leave the others at their defaults.
    struct Row {
        const char* what;
        std::function<void(Prefs&)> store;
        bool fullscreen;
        kravok::WindowSize window;
        bool vsync;
    };
    const Row rows[] = {
        {"nothing stored", [](Prefs&) {}, false, {1280, 720}, true},
        {"all set",
         [](Prefs& p) {
             p.set_int(pref::fullscreen, 1);
             // All four values differ from the defaults of 1280 x 720, windowed with vsync on, so
             // a key that was ignored would show.
             p.set_int(pref::window_width, 1600);
             p.set_int(pref::window_height, 900);
             p.set_int(pref::vsync, 0);
         },
         true,
         {1600, 900},
         false},
        {"a switch that is not 0 or 1",
         [](Prefs& p) {
             // A bad switch falls back to its own default, not to "anything but 0 is on": the 2
             // reads as off for fullscreen, and the -1 reads as on for vsync.
             p.set_int(pref::fullscreen, 2);
             p.set_int(pref::vsync, -1);
         },
         false,
         {1280, 720},
         true},
        {"a switch as text",
         [](Prefs& p) { p.set_string(pref::fullscreen, "1"); },
         false,
         {1280, 720},
         true},
        {"a window too small",
         [](Prefs& p) {
             // The size is taken or dropped as a pair. The height of 900 is fine by itself, but
             // the width of 100 is not, so the result is 1280 x 720 and not 1280 x 900.
             p.set_int(pref::window_width, 100);
             p.set_int(pref::window_height, 900);
         },
         false,
         {1280, 720},
         true},
        {"a window larger than any screen",
         [](Prefs& p) {
             p.set_int(pref::window_width, 1600);
             p.set_int(pref::window_height, 99999);
         },
         false,
         {1280, 720},
         true},
        {"half a window",
         [](Prefs& p) { p.set_int(pref::window_width, 1600); },
         false,
         {1280, 720},
         true},
        {"a window as floats",
         [](Prefs& p) {
             // The numbers would make a valid size; it is their stored type that rules them out.
             p.set_float(pref::window_width, 1600);
             p.set_float(pref::window_height, 900);
         },
         false,
         {1280, 720},
         true},
    };
    for (const Row& row : rows) {
        Prefs prefs;
        row.store(prefs);
        const kravok::DisplaySettings s = kravok::stored_display_settings(prefs);
        EXPECT_EQ(s.fullscreen, row.fullscreen) << row.what;
        EXPECT_EQ(s.window, row.window) << row.what;
        EXPECT_EQ(s.vsync, row.vsync) << row.what;
    }
}

TEST(DisplaySettings, TheStoredWindowOpensTheNextWindowedStartUnlessTheCommandLineSaysOtherwise) {
    testing_support::ProgressWorld pw;
    pw.prefs().set_int(pref::window_width, 1600);
    pw.prefs().set_int(pref::window_height, 900);
    pw.prefs().set_int(pref::fullscreen, 1);
    pw.prefs().set_int(pref::vsync, 0);
    // The restart makes the options below come from what a following start finds in the
    // preferences.
    pw.restart();

    app::CommandLine windowed;
    engine::DisplayOptions d = app::display_options(pw.world(), windowed);
    EXPECT_EQ(d.width, 1600);
    EXPECT_EQ(d.height, 900);
    EXPECT_TRUE(d.fullscreen);
    EXPECT_FALSE(d.vsync);

    // Still a windowed run: only the flag and its size are added, so the change in the result is
    // due to them.
    app::CommandLine asked = windowed;
    asked.window_given = true;
    asked.window_width = 800;
    asked.window_height = 450;
    d = app::display_options(pw.world(), asked);
    EXPECT_EQ(d.width, 800) << "--window wins over the stored size";
    EXPECT_EQ(d.height, 450);

    app::CommandLine headless;
    headless.headless = true;
    // 1600 x 900 and fullscreen are still stored, so 1280 and windowed show that they were passed
    // over.
    d = app::display_options(pw.world(), headless);
    EXPECT_EQ(d.width, 1280) << "a headless run keeps its own window";
    EXPECT_FALSE(d.fullscreen);
}

TEST(DisplaySettings, TheWindowStepsThroughTheSizesAndEachStepIsStored) {
    testing_support::ProgressWorld pw;
    engine::DisplayOptions options;
    options.headless = true;
    // Deliberately not one of the sizes stepped through: a step up from 1000 x 600 must find the
    // next listed size, 1280 x 720, without having a current place in the list.
    options.width = 1000;
    options.height = 600;
    auto& display = pw.world().add_service<engine::Display>(options);
    ASSERT_TRUE(display.ok());

    kravok::step_window_size(pw.world(), 1);
    EXPECT_EQ(display.size(), (engine::Vec2{1280, 720})) << "the next size up from between two";
    EXPECT_EQ(pw.prefs().get_int(pref::window_width), 1280);
    EXPECT_EQ(pw.prefs().get_int(pref::window_height), 720);
    kravok::step_window_size(pw.world(), -1);
    // The second step down has nowhere smaller to go and must neither wrap round to a large size
    // nor store another one.
    kravok::step_window_size(pw.world(), -1);
    EXPECT_EQ(display.size(), (engine::Vec2{960, 540})) << "the smallest stays";
    EXPECT_EQ(pw.prefs().get_int(pref::window_width), 960);

    // Without a GPU renderer there is no vsync to switch, and none is stored.
    ASSERT_FALSE(display.vsync_available());
    kravok::store_vsync(pw.world(), false);
    // Checks for the key itself, because an absent key reads as vsync on; a stored 0 would turn
    // vsync off at a later start.
    EXPECT_FALSE(pw.prefs().has_key(pref::vsync));
}

// F11 switches fullscreen on a window (the offscreen video driver stands in
// for a desktop), and the next start opens the window as F11 left it.
TEST(DisplaySettings, FullscreenByF11IsKeptForTheNextStart) {
    testing_support::ProgressWorld pw;
    engine::SdlInputOptions in;
    in.read_pads = false;
    auto& input = pw.world().add_service<engine::SdlInput>(in);
    // Makes the same object available under the Input interface, so code that asks for that type
    // gets the scripted input.
    pw.world().expose_service_as<engine::Input>(input);
    engine::DisplayOptions options;
    options.width = 640;
    options.height = 360;
    auto& display = pw.world().add_service<engine::Display>(options);
    ASSERT_TRUE(display.ok());
    // Has to come before the key is tapped: this is the call that ties later fullscreen changes to
    // the preferences.
    kravok::remember_fullscreen(pw.world());

    input.script().tap(engine::Key::F11);
    pw.world().run_frames(3);
    // Without this the checks below could not tell a driver that lacks fullscreen from a change
    // that was not stored.
    if (!display.fullscreen()) GTEST_SKIP() << "this video driver has no fullscreen";
    EXPECT_EQ(pw.prefs().get_int(pref::fullscreen), 1);
    input.script().tap(engine::Key::F11);
    pw.world().run_frames(3);
    EXPECT_FALSE(display.fullscreen());
    // Leaving fullscreen must write a 0; if the earlier 1 stayed, the next start would open in
    // fullscreen again.
    EXPECT_EQ(pw.prefs().get_int(pref::fullscreen), 0);
}

}  // namespace
