// The game as registered, with the program's own services: every button a
// player presses in the shipped level, of either UI and by pointer or key,
// is heard as one click, whether or not the work it runs asks for one too.
#include "content/game_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "level/ingame_gui.h"
#include "level/level_consumables.h"
#include "menus/store/store1.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/gui.h"
#include "platform/ui/rect_transform.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

using testing_support::AppWorld;

namespace game_content_test {

// Counts over everything the recording backend has logged, so the result only makes sense as a
// difference: take it before a press and again after. It needs a world whose audio system records,
// since the pointer from recording() is used unchecked.
long clicks_heard(AppWorld& app) {
    const auto played = app.world().service<engine::AudioSystem>()->recording()->played_clips();
    return std::count(played.begin(), played.end(), "click");
}

// A finger's tap at a screen point: down this frame, up the next.
void tap_at(AppWorld& app, engine::Vec2 at) {
    // Only the touch down gets a frame here. The release is scripted but not yet run, so the
    // caller must run frames afterwards or the tap is never finished.
    app.script().touch_down(0, at);
    app.world().run_frames(1);
    app.script().touch_up(0);
}

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 40) and (180, 80)
// give (140, 60). The object must have a RectTransform.
engine::Vec2 centre_on_screen(const engine::GameObject& o) {
    const auto corners = o.get_component<engine::RectTransform>()->screen_corners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace game_content_test

using namespace game_content_test;

// Plays one continuous session, not separate cases: each press starts from the state the one
// before it left, and must both do its work and add exactly one click.
TEST(GameButtons, EachPressOfEitherKindIsHeardAsOneClick) {
    AppWorld app;
    testing_support::TestWorld& world = app.world();
    ASSERT_TRUE(app.start_level_fight());
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world);
    // With no air strikes left, the press of A below has to lead to the store, and the coins are
    // there to pay for the deal. Both are written before refresh() is called.
    prefs.set_int(kravok::pref::air_strike_count, 0);
    prefs.set_int(kravok::pref::total_coins, 2000);
    auto* uses = world.find_object_of_type<kravok::level_consumables>();
    auto* gui = world.find_object_of_type<kravok::IngameGui>();
    ASSERT_TRUE(uses && uses->store.get() && gui);
    uses->refresh();
    kravok::store1& store = *uses->store;
    // The store's first medic-pack deal, in the window.
    const engine::Rect deal = store.medi_pack_screen_btnR[0];
    // The store lays out its rectangles in its own native size, while a touch is given in window
    // coordinates. The deal's centre is therefore worked out first (x 100 and width 60 give 130)
    // and then mapped through the same fit the GUI uses.
    const engine::Mat4 to_window =
        engine::Gui::of(world)->fit_to({store.native_width, store.native_height});
    const engine::Vec3 deal_at =
        to_window.transform_point({deal.x + deal.width / 2, deal.y + deal.height / 2, 0});

    struct Press {
        const char* what;
        std::function<void()> act;
        std::function<bool()> done;
    };
    // The order matters: RESUME needs the panel the first press opened, the deal needs the store
    // opened by A, and Escape needs that store still open. The lambdas capture by reference and
    // run in the loop, so the pause button is looked up only when it is pressed.
    const Press presses[] = {
        {"the pause button, by the mouse",
         [&] {
             tap_at(app, centre_on_screen(
                             gui->controls->transform().find("Pause Button")->game_object()));
         },
         [&] { return gui->pause_panel->active_in_hierarchy(); }},
        {"RESUME, by Return (its work clicks as well)",
         [&] { app.script().tap(engine::Key::Return); },
         [&] { return !gui->pause_panel->active_in_hierarchy(); }},
        {"the empty air strike, by its key A", [&] { app.script().tap(engine::Key::A); },
         [&] { return store.is_store_selected; }},
        {"a deal of the store, by a finger",
         [&] {
             tap_at(app, {deal_at.x, deal_at.y});
         },
         [&] { return prefs.get_int(kravok::pref::medic_pack_count) > 1; }},
        {"the store's back, by Escape", [&] { app.script().tap(engine::Key::Escape); },
         [&] { return !store.is_store_selected; }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        // Taken afresh for each press, so clicks from earlier ones don't count. If the button and
        // its work both sounded, the count would reach before + 2 and fail.
        const long before = clicks_heard(app);
        press.act();
        // These frames deliver the release that tap_at left pending and give the work time to show
        // before done() looks at it.
        world.run_frames(3);
        EXPECT_TRUE(press.done());
        EXPECT_EQ(clicks_heard(app), before + 1);
    }
}

}  // namespace
