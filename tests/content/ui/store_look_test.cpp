// The shipped store over the main menu, drawn as a player sees it: a deal
// the coins do not cover raises the prompt over the store, which stays in
// view behind it (dimmed, nothing on it pressable), not over the menu.
#include "content/ui/store_look.h"

#include <gtest/gtest.h>

#include "menus/store/store1.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "progress/preference_keys.h"
#include "support/app_world.h"

namespace {

namespace pref = kravok::pref;

// How much greener than red and blue a pixel is: the medic deals' tiles
// are green, the menu behind the store is not.
int greenness(const engine::Picture& frame, float x, float y) {
    const engine::Color c = frame.pixel(static_cast<int>(x * static_cast<float>(frame.width)),
                                        static_cast<int>(y * static_cast<float>(frame.height)));
    return static_cast<int>(255 * (c.g - std::max(c.r, c.b)));
}

TEST(StoreLook, ThePromptForTooFewCoinsKeepsTheStoreInViewBehindIt) {
    testing_support::AppWorld app;
    app.draw_every_frame();
    testing_support::TestWorld& world = app.world();
    app.load("main_menu");
    world.run_frames(5);
    engine::PreferencesStore::of(world).set_int(pref::total_coins, 10);
    engine::GameObject* items = world.find("ITEMS Button");
    ASSERT_NE(items, nullptr);
    items->get_component<engine::Button>()->click();
    world.run_frames(3);
    app.script().tap(engine::Key::Return);  // STORE
    world.run_frames(3);
    auto* store = world.find("store")->get_component<kravok::store1>();
    ASSERT_TRUE(store->is_store_selected);
    // A clear spot of the last medic deal's tile, right of the prompt's box.
    constexpr float kTileX = 1100.0f / 1280, kTileY = 200.0f / 720;
    ASSERT_NE(app.last_frame(), nullptr);
    ASSERT_GT(greenness(*app.last_frame(), kTileX, kTileY), 30) << "the store is not up";

    app.script().tap(engine::Key::Return);  // the focused deal: 1 pack for 500
    world.run_frames(3);
    ASSERT_TRUE(store->show_not_enough_propmt);
    EXPECT_GT(greenness(*app.last_frame(), kTileX, kTileY), 8)
        << "behind the prompt the store is gone";
    EXPECT_EQ(world.service<engine::Gui>()->buttons_drawn_last_frame(), 1)
        << "only the prompt's OK may be pressed";
    EXPECT_EQ(engine::PreferencesStore::of(world).get_int(pref::total_coins), 10);

    app.script().tap(engine::Key::Return);  // OK
    world.run_frames(3);
    EXPECT_FALSE(store->show_not_enough_propmt);
    EXPECT_TRUE(store->is_store_selected);
    EXPECT_GT(greenness(*app.last_frame(), kTileX, kTileY), 30);
}

}  // namespace
