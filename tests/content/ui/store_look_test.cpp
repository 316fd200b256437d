// The shipped store over the main menu, drawn as a player sees it: a deal
// the coins do not cover raises the prompt over the store, which stays in
// view behind it (dimmed, nothing on it pressable), not over the menu.
#include "content/ui/store_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus/fighters/weapon_selection.h"
#include "menus/hub/main_menu_1.h"
#include "menus/store/store1.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"
#include "support/app_world.h"

namespace {

namespace pref = kravok::pref;

// How much greener than red and blue a pixel is: the store's play button
// and medic tiles are green, the menu behind the store is not.
int greenness(const engine::Picture& frame, float x, float y) {
    const engine::Color c = frame.pixel(static_cast<int>(x * static_cast<float>(frame.width)),
                                        static_cast<int>(y * static_cast<float>(frame.height)));
    return static_cast<int>(255 * (c.g - std::max(c.r, c.b)));
}

// A point of the store's layout where the window shows it.
engine::Vec2 store_on_window(testing_support::AppWorld& app, const kravok::store1& store, float x,
                             float y) {
    const engine::Vec3 p = engine::Gui::of(app.world())
                               ->fit_to({store.native_width, store.native_height})
                               .transform_point({x, y, 0});
    return {p.x, p.y};
}

// The shipped main menu, every frame drawn as a player sees it.
void show_main_menu(testing_support::AppWorld& app) {
    app.draw_every_frame();
    app.load("main_menu");
    app.world().run_frames(5);
}

// The menu's store, opened over it and drawn.
kravok::store1* open_the_store(testing_support::AppWorld& app) {
    auto* store = app.world().find("store")->get_component<kravok::store1>();
    store->open_store();
    app.world().run_frames(2);
    return store;
}

TEST(StoreLook, ThePromptForTooFewCoinsKeepsTheStoreInViewBehindIt) {
    testing_support::AppWorld app;
    show_main_menu(app);
    testing_support::TestWorld& world = app.world();
    engine::PreferencesStore::of(world).set_int(pref::total_coins, 10);
    engine::GameObject* items = world.find("ITEMS Button");
    ASSERT_NE(items, nullptr);
    items->get_component<engine::Button>()->click();
    world.run_frames(3);
    app.script().tap(engine::Key::Return);  // STORE
    world.run_frames(3);
    auto* store = world.find("store")->get_component<kravok::store1>();
    ASSERT_TRUE(store->is_store_selected);
    // A clear spot of the play button, right of and below the prompt's box
    // (the store fills a 16:9 window).
    constexpr float kPlayX = 1030.0f / 1280, kPlayY = 652.0f / 720;
    ASSERT_NE(app.last_frame(), nullptr);
    ASSERT_GT(greenness(*app.last_frame(), kPlayX, kPlayY), 30) << "the store is not up";

    app.script().tap(engine::Key::Return);  // the focused deal: 1 pack for 500
    world.run_frames(3);
    ASSERT_TRUE(store->show_not_enough_propmt);
    EXPECT_GT(greenness(*app.last_frame(), kPlayX, kPlayY), 8)
        << "behind the prompt the store is gone";
    EXPECT_EQ(world.service<engine::Gui>()->buttons_drawn_last_frame(), 1)
        << "only the prompt's OK may be pressed";
    EXPECT_EQ(engine::PreferencesStore::of(world).get_int(pref::total_coins), 10);

    app.script().tap(engine::Key::Return);  // OK
    world.run_frames(3);
    EXPECT_FALSE(store->show_not_enough_propmt);
    EXPECT_TRUE(store->is_store_selected);
    EXPECT_GT(greenness(*app.last_frame(), kPlayX, kPlayY), 30);
}

// The keys' ring round a focused deal hugs its rounded tile (a square
// frame stood out past the tile's corners); the balance has its coin, as
// on every other screen; a purchase is told in words for a moment, and
// the rows say how many the player has.
TEST(StoreLook, TheRingFollowsTheTilesTheBalanceHasItsCoinAndAPurchaseIsTold) {
    testing_support::AppWorld app(640, 360);
    show_main_menu(app);
    testing_support::TestWorld& world = app.world();
    engine::PreferencesStore::of(world).set_int(pref::total_coins, 5000);
    engine::PreferencesStore::of(world).set_int(pref::medic_pack_count, 3);
    world.find("ITEMS Button")->get_component<engine::Button>()->click();
    world.run_frames(3);
    app.script().tap(engine::Key::Return);  // STORE
    world.run_frames(3);
    auto* store = world.find("store")->get_component<kravok::store1>();
    ASSERT_TRUE(store->is_store_selected);
    ASSERT_EQ(world.service<engine::Gui>()->focused_button(), 2);  // the first medic deal
    const engine::Picture& frame = *app.last_frame();
    auto at = [&](float x, float y) {
        const engine::Vec2 p = store_on_window(app, *store, x, y);
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    auto ring_coloured = [](engine::Color c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; };
    const engine::Rect tile = store->medi_pack_screen_btnR[0];
    EXPECT_TRUE(ring_coloured(at(tile.x + tile.width / 2, tile.y + 2))) << "no ring on the tile";
    EXPECT_FALSE(ring_coloured(at(tile.x + 2, tile.y + 2))) << "the ring stands out of the corner";

    bool gold_coin = false;
    const engine::Rect coin = store->balance_iconR;
    for (float y = coin.y; y < coin.y + coin.height; y += 2)
        for (float x = coin.x; x < coin.x + coin.width; x += 2)
            gold_coin |= ring_coloured(at(x, y));
    EXPECT_TRUE(gold_coin) << "no coin beside the balance";

    EXPECT_EQ(store->bought_notice(), "");
    app.script().tap(engine::Key::Return);  // 1 pack for 500
    world.run_frames(3);
    EXPECT_EQ(store->bought_notice(), "+1 MEDIC PACK");
    EXPECT_EQ(store->total_medi_pack, 4);
    app.script().tap(engine::Key::Right);
    world.run_frames(2);
    app.script().tap(engine::Key::Return);  // 3 for 800
    world.run_frames(3);
    EXPECT_EQ(store->bought_notice(), "+3 MEDIC PACKS");
    world.run_seconds(2.0f);
    EXPECT_EQ(store->bought_notice(), "") << "the notice stays";
    EXPECT_EQ(store->owned_prefix + std::to_string(store->total_medi_pack), "YOU HAVE 7");
}

// A deal the balance does not cover wears the disabled look, as fighter
// selection's prices do; pressed anyway it answers why it buys nothing.
TEST(StoreLook, DealsTheCoinsDoNotCoverLookIt) {
    testing_support::AppWorld app;
    show_main_menu(app);
    testing_support::TestWorld& world = app.world();
    engine::PreferencesStore::of(world).set_int(pref::total_coins, 600);
    auto* store = open_the_store(app);
    // A clear spot at the left of each medic tile (the store fills a 16:9
    // window).
    auto tile_green = [&](int deal) {
        const engine::Rect r = store->medi_pack_screen_btnR[static_cast<std::size_t>(deal)];
        return greenness(*app.last_frame(), (r.x + 30) / 1280, (r.y + r.height / 2) / 720);
    };
    const int covered = tile_green(0);  // 500
    EXPECT_GT(covered, 30);
    EXPECT_LT(tile_green(1), covered * 2 / 3) << "800 looks as buyable as 500";
    EXPECT_LT(tile_green(2), covered * 2 / 3) << "1000 looks as buyable as 500";

    store->buy_medic_pack(store->medi_pack_deal[1], store->medi_prices[1]);
    world.run_frames(2);
    EXPECT_TRUE(store->show_not_enough_propmt);
    EXPECT_EQ(engine::PreferencesStore::of(world).get_int(pref::total_coins), 600);
}

// On a 4:3 window a row's name once kept the height's scale and ran on
// under its "YOU HAVE n".
TEST(StoreLook, ARowsNameEndsBeforeItsCountOnANarrowWindow) {
    testing_support::AppWorld app(800, 600);
    show_main_menu(app);
    testing_support::TestWorld& world = app.world();
    engine::PreferencesStore::of(world).set_int(pref::air_strike_count, 2);
    auto* store = open_the_store(app);
    const engine::Picture& frame = *app.last_frame();
    auto white = [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    auto gold = [](engine::Color c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; };
    for (const engine::Rect row : {store->medi_ownedR, store->air_strike_ownedR}) {
        int last_white = -1, first_gold = frame.width;
        for (float y = row.y; y < row.y + row.height; y += 1) {
            const int py = static_cast<int>(store_on_window(app, *store, 0, y).y);
            for (int px = 0; px < frame.width; ++px) {
                const engine::Color c = frame.pixel(px, py);
                if (white(c)) last_white = std::max(last_white, px);
                if (gold(c)) first_gold = std::min(first_gold, px);
            }
        }
        ASSERT_GE(last_white, 0) << "no row name at y " << row.y;
        ASSERT_LT(first_gold, frame.width) << "no count at y " << row.y;
        EXPECT_LT(last_white + 8, first_gold)
            << "the name at y " << row.y << " runs into its count";
    }
}

// The balance coin stays round (it was an upright oval on a 4:3 window).
TEST(StoreLook, TheBalanceCoinIsRoundOnAWindowOfAnyShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AppWorld app(width, height);
        show_main_menu(app);
        auto* store = open_the_store(app);
        const engine::Picture& frame = *app.last_frame();
        // Gold left of the balance's figures, in the coin's band.
        const engine::Rect coin = store->balance_iconR;
        const engine::Vec2 coin_top =
            store_on_window(app, *store, store->total_coins_labelR.x, coin.y);
        const engine::Vec2 coin_bottom = store_on_window(app, *store, 0, coin.y + coin.height);
        const int right = static_cast<int>(coin_top.x) - 1;
        int left = right, top = height, bottom = -1, last = -1;
        for (int y = static_cast<int>(coin_top.y); y < coin_bottom.y; ++y) {
            for (int x = right / 2; x < right; ++x) {
                const engine::Color c = frame.pixel(x, y);
                if (c.r > 0.85f && c.g > 0.7f && c.b < 0.5f) {
                    left = std::min(left, x);
                    last = std::max(last, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, 0) << "no coin";
        const float across = static_cast<float>(last - left + 1);
        const float down = static_cast<float>(bottom - top + 1);
        EXPECT_NEAR(across / down, 1.0f, 0.1f) << across << " x " << down << " pixels";
    }
}

// On windows of other shapes than 16:9 the store's tiles and buttons keep
// their shape and the store stands in the middle, as the menus' panels do
// (they stretched with the window, squarer at 4:3, flat at 21:9).
TEST(StoreLook, TilesKeepTheirShapeAndTheStoreStandsCentredOnAWindowOfAnyShape) {
    struct Window {
        int width, height;
        const char* what;
    } windows[] = {{640, 360, "16:9"}, {512, 384, "4:3"}, {640, 400, "16:10"}, {840, 360, "21:9"}};
    float shape_at_16_9 = 0;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        testing_support::AppWorld app(w.width, w.height);
        show_main_menu(app);
        engine::PreferencesStore::of(app.world()).set_int(pref::total_coins, 5000);
        auto* store = open_the_store(app);
        const engine::Picture& frame = *app.last_frame();
        // The middle medic tile, by its green, along the lines through its
        // middle (clear of its icon and words: a quarter in from its left,
        // between its icon and its price).
        const engine::Rect tile = store->medi_pack_screen_btnR[1];
        const int cy =
            static_cast<int>(store_on_window(app, *store, 0, tile.y + tile.height * 0.72f).y);
        const int cx =
            static_cast<int>(store_on_window(app, *store, tile.x + tile.width * 0.25f, 0).x);
        auto green = [&](int x, int y) {
            const engine::Color c = frame.pixel(x, y);
            return c.g - std::max(c.r, c.b) > 0.12f;
        };
        int left = frame.width, right = -1, top = frame.height, bottom = -1;
        for (int x = 0; x < frame.width; ++x)
            if (green(x, cy)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        for (int y = 0; y < frame.height; ++y)
            if (green(cx, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, 0) << "no medic tile across y " << cy;
        ASSERT_GE(bottom, 0) << "no medic tile down x " << cx;
        // Across, the greens run from the first tile's left to the last
        // one's right: the row's width; down, the middle tile's height.
        const float across = static_cast<float>(right - left + 1);
        const float down = static_cast<float>(bottom - top + 1);
        const float shape = across / down;
        if (shape_at_16_9 == 0) shape_at_16_9 = shape;
        EXPECT_NEAR(shape / shape_at_16_9, 1.0f, 0.05f)
            << "the row of tiles is " << across << " x " << down << " pixels";
        EXPECT_NEAR((left + right) / 2.0f, w.width / 2.0f, 3.0f) << "the tiles stand off centre";
    }
}

// Fighter selection's popup and the store's prompt give one answer to too
// few coins, in the same words and with the same OK.
TEST(StoreLook, TooFewCoinsGetsTheSameAnswerInTheStoreAsInFighterSelection) {
    testing_support::AppWorld app;
    testing_support::TestWorld& world = app.world();
    app.load("main_menu");
    world.run_frames(5);
    auto* menu = world.find_object_of_type<kravok::main_menu_1>();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* popup =
        menu->Weapon_Selection->get_component<kravok::weapon_selection>()->not_enough_coinobj.get();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> popup_words;
    for (engine::Text* t : popup->get_components_in_children<engine::Text>(true))
        popup_words.push_back(t->text());

    engine::PreferencesStore::of(world).set_int(pref::total_coins, 10);
    auto* store = open_the_store(app);
    store->buy_medic_pack(1, 500);
    world.run_frames(2);
    ASSERT_TRUE(store->show_not_enough_propmt);
    const auto& shown = world.service<engine::Gui>()->shown_buttons();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text, "OK");
    EXPECT_EQ(shown.front().role, engine::GuiButtonRole::Back);
    const std::vector<std::string> store_words{store->prompt_text, store->prompt_hint,
                                               shown.front().text};
    EXPECT_EQ(popup_words, store_words);
}

}  // namespace
