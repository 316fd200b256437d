// The level's HUD on the shipped level scene, with the program's own
// services: from a phone's window to 4:3 its pieces and the touch controls
// fit the window without two on one spot, the top row above the controls'
// help; the bars, names, portraits, coins and combo counter follow the fight.
#include "content/ui/ingame_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "combat/enemies/enemy_actions.h"
#include "combat/hud/health_bar.h"
#include "combat/hud/ui_help_text.h"
#include "combat/input/touch_controls_fade.h"
#include "combat/units/health_system.h"
#include "combat/units/hit_report.h"
#include "level/level_consumables.h"
#include "menus/store/store1.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/renderers.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"
#include "support/app_world.h"
#include "support/drawn_difference.h"

namespace {

using testing_support::AppWorld;

namespace ingame_hud_test {

struct ScreenBox {
    std::string name;
    engine::Vec2 min, max;
    bool top_row = false;
};

ScreenBox box_of(const engine::GameObject& o, std::string name) {
    const auto* rect = o.get_component<engine::RectTransform>();
    ScreenBox b{std::move(name), {1e9f, 1e9f}, {-1e9f, -1e9f}};
    if (!rect) return b;
    for (engine::Vec2 c : rect->screen_corners()) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

engine::GameObject* hud_piece(engine::World& world, std::string_view name) {
    auto* bar = world.find_object_of_type<kravok::HealthBar>();
    if (!bar) return nullptr;
    engine::Transform* hud = bar->transform().parent();
    engine::Transform* found = hud ? hud->find(name) : nullptr;
    return found ? &found->game_object() : nullptr;
}

// The enemies in the fight with their health, the nearest to the fighter
// first, waited for while the first wave comes on.
std::vector<kravok::HealthSystem*> fighting_enemies(AppWorld& app) {
    std::vector<kravok::HealthSystem*> out;
    for (int i = 0; i < 20 && out.empty(); ++i) {
        for (engine::GameObject* o : app.world().find_all_with_tag("Enemy"))
            if (auto* h = o->get_component<kravok::HealthSystem>(); h && h->CurrentHp > 0)
                out.push_back(h);
        if (out.empty()) app.world().run_seconds(0.5f);
    }
    return out;
}

engine::Color head_colour(const engine::GameObject& unit) {
    for (auto* s : unit.get_components_in_children<engine::SphereRenderer>(true))
        if (s->game_object().name() == "head") return s->color.with_alpha(1);
    return engine::Color::clear();
}

}  // namespace ingame_hud_test

using namespace ingame_hud_test;

TEST(IngameHud, FromAPhonesWindowToFourByThreeNoPieceOfTheFightsScreenSitsOnAnother) {
    struct Window {
        int width, height;
        const char* what;
    } windows[] = {{1280, 720, "the default window"},
                   {800, 360, "a phone's 20:9, held sideways"},
                   {640, 360, "a small 16:9 window"},
                   {1024, 768, "4:3"}};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        AppWorld app(w.width, w.height);
        ASSERT_TRUE(app.start_level_fight());
        std::vector<kravok::HealthSystem*> enemies = fighting_enemies(app);
        ASSERT_FALSE(enemies.empty());
        enemies.front()->SubstractHealth(1);
        app.world().run_frames(2);

        engine::World& world = app.world();
        std::vector<ScreenBox> pieces;
        // In the top row unless said otherwise.
        auto add = [&](engine::GameObject* o, const char* name, bool top_row = true) {
            ASSERT_NE(o, nullptr) << name;
            ASSERT_TRUE(o->active_in_hierarchy()) << name;
            pieces.push_back(box_of(*o, name));
            pieces.back().top_row = top_row;
        };
        engine::GameObject* fighter_bar = hud_piece(world, "FighterHealth");
        engine::GameObject* enemy_bar = hud_piece(world, "EnemyHealth");
        ASSERT_TRUE(fighter_bar && enemy_bar);
        add(fighter_bar, "fighter's bar");
        add(&fighter_bar->transform().find("portrait")->game_object(), "fighter's portrait");
        add(hud_piece(world, "CoinIcon"), "coin");
        add(hud_piece(world, "Coins"), "coins");
        add(hud_piece(world, "Clock"), "clock");
        add(hud_piece(world, "LevelNumber"), "level");
        add(enemy_bar, "enemy's bar");
        add(&enemy_bar->transform().find("EnemyName")->game_object(), "enemy's name");
        add(&enemy_bar->transform().find("portrait")->game_object(), "enemy's portrait");
        add(hud_piece(world, "Pause Button"), "pause");
        add(hud_piece(world, "ComboCounter"), "combo counter", false);
        add(hud_piece(world, "AirStrike Button"), "air strike", false);
        add(hud_piece(world, "Medic Button"), "medic pack", false);
        // The touch controls, which a phone shows under the same fight.
        for (const char* control :
             {"Joystick", "PunchButton", "KickButton", "JumpButton", "DefendButton"}) {
            engine::GameObject* found = nullptr;
            for (auto* rect : world.find_objects_of_type<engine::RectTransform>(true))
                if (rect->game_object().name() == control) found = &rect->game_object();
            add(found, control, false);
        }

        const engine::Vec2 window{static_cast<float>(w.width), static_cast<float>(w.height)};
        for (const ScreenBox& p : pieces) {
            EXPECT_GE(p.min.x, 0) << p.name;
            EXPECT_GE(p.min.y, 0) << p.name;
            EXPECT_LE(p.max.x, window.x) << p.name;
            EXPECT_LE(p.max.y, window.y) << p.name;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(overlap(pieces[i], pieces[j]))
                    << pieces[i].name << " and " << pieces[j].name;

        // The controls' help runs under the whole row while it shows.
        auto* help = world.find_object_of_type<kravok::UIHelpText>();
        ASSERT_NE(help, nullptr);
        const ScreenBox line = box_of(help->game_object(), "help");
        for (const ScreenBox& p : pieces) {
            if (!p.top_row) continue;
            EXPECT_LE(p.max.y, line.min.y) << p.name << " reaches into the help line";
        }
    }
}

// A frame drawn with a piece of the screen and one without it, time
// stopped in between: where they differ, the piece is drawn.
struct WithAndWithout {
    engine::Picture with, without;
    testing_support::PixelBox box() const {
        return testing_support::differing_pixels(with, without);
    }
};

WithAndWithout drawn_with_and_without(AppWorld& app, engine::Component& piece) {
    testing_support::TestWorld& world = app.world();
    const float scale = world.time().time_scale();
    world.time().set_time_scale(0);
    world.run_frames(1);
    WithAndWithout frames{*app.last_frame(), {}};
    piece.set_enabled(false);
    world.run_frames(1);
    frames.without = *app.last_frame();
    piece.set_enabled(true);
    world.time().set_time_scale(scale);
    return frames;
}

// The controls' help slides up by its height as it fades, seven seconds
// into the fight; on its way it once ran over the "LEVEL n" under the
// clock for about a second.
TEST(IngameHud, TheHelpLineSlidesAwayWithoutCrossingTheLevelsNumber) {
    AppWorld app(640, 360);
    app.draw_every_frame();
    ASSERT_TRUE(app.start_level_fight());
    testing_support::TestWorld& world = app.world();
    auto* help = world.find_object_of_type<kravok::UIHelpText>();
    engine::GameObject* level = hud_piece(world, "LevelNumber");
    ASSERT_TRUE(help && level);
    engine::Text& line = *help->get_component<engine::Text>();
    engine::Text& number = *level->get_component<engine::Text>();
    const float start = world.time().time();
    world.run_seconds(help->MenuDisplayTime - 0.2f);
    int seen_sliding = 0;
    for (float at = help->MenuDisplayTime - 0.2f;
         at < help->MenuDisplayTime + help->LerpTime + 0.2f; at += 0.1f) {
        world.run_seconds(start + at - world.time().time());
        const testing_support::PixelBox help_box = drawn_with_and_without(app, line).box();
        const testing_support::PixelBox level_box = drawn_with_and_without(app, number).box();
        ASSERT_FALSE(level_box.empty()) << "no level number at " << at << " s";
        if (help_box.empty()) continue;  // faded out
        ++seen_sliding;
        EXPECT_FALSE(help_box.overlaps(level_box))
            << at << " s into the fight: the help's y " << help_box.top << ".." << help_box.bottom
            << ", the level's " << level_box.top << ".." << level_box.bottom;
    }
    EXPECT_GT(seen_sliding, 10) << "the help was not seen on its way";
}

// The air strike's and the medic pack's keys ("A", "S") beside their round
// buttons: on a small window they were about 6 pixels high and half under
// their circles, and the circles nearly touched. There the letters are
// legible and off their circles, the circles apart; 1280x720 keeps its
// designed look (letters whose corners meet the rim).
TEST(IngameHud, TheConsumablesKeysReadClearOfTheirButtonsOnASmallWindow) {
    for (const auto& [width, height] :
         {std::pair{640, 360}, std::pair{800, 450}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const bool small = width < 1280;
        AppWorld app(width, height);
        app.draw_every_frame();
        ASSERT_TRUE(app.start_level_fight());
        testing_support::PixelBox discs[2];
        int i = 0;
        for (const char* name : {"AirStrike Button", "Medic Button"}) {
            SCOPED_TRACE(name);
            engine::GameObject* button = hud_piece(app.world(), name);
            ASSERT_NE(button, nullptr);
            engine::Text* key = nullptr;
            for (auto* t : button->get_components_in_children<engine::Text>())
                if (t->text().size() == 1 && std::isalpha(static_cast<unsigned char>(t->text()[0])))
                    key = t;
            ASSERT_NE(key, nullptr) << "no key letter";
            const testing_support::PixelBox disc =
                drawn_with_and_without(app, *button->get_component<engine::Image>()).box();
            const WithAndWithout letter = drawn_with_and_without(app, *key);
            const testing_support::PixelBox letter_box = letter.box();
            ASSERT_FALSE(disc.empty() || letter_box.empty());
            discs[i++] = disc;
            EXPECT_GE(letter_box.bottom - letter_box.top + 1, 9) << "the letter is hard to read";
            // No pixel of the letter on its circle.
            const float cx = (disc.left + disc.right) / 2.0f, cy = (disc.top + disc.bottom) / 2.0f;
            const float r = (disc.right - disc.left + 1) / 2.0f;
            int on_circle = 0;
            testing_support::for_each_differing_pixel(letter.with, letter.without,
                                                      [&](int x, int y) {
                                                          if (std::hypot(x - cx, y - cy) <= r)
                                                              ++on_circle;
                                                      });
            if (small) {
                EXPECT_EQ(on_circle, 0) << "pixels of the letter lie on its circle";
            }
        }
        EXPECT_GE(discs[1].top - discs[0].bottom - 1, 10) << "the two buttons nearly touch";
    }
}

// The fighter's portrait is in his colour from the start; a struck enemy's
// bar shows its health, name and colour and goes after its death; the coins
// follow a purchase made over the fight.
TEST(IngameHud, BarsPortraitsAndCoinsFollowTheFight) {
    AppWorld app;
    ASSERT_TRUE(app.start_level_fight());
    testing_support::TestWorld& world = app.world();
    engine::GameObject* fighter = world.find_with_tag("Player");
    ASSERT_NE(fighter, nullptr);
    engine::GameObject* fighter_bar = hud_piece(world, "FighterHealth");
    engine::GameObject* enemy_bar = hud_piece(world, "EnemyHealth");
    ASSERT_TRUE(fighter_bar && enemy_bar);
    auto face = [](engine::GameObject& bar) {
        return bar.transform()
            .find("portrait")
            ->find("face")
            ->game_object()
            .get_component<engine::Image>();
    };
    const engine::Color fighter_colour = head_colour(*fighter);
    ASSERT_NE(fighter_colour, engine::Color::clear());
    EXPECT_EQ(face(*fighter_bar)->color, fighter_colour);
    EXPECT_NE(fighter_colour, engine::Color::white());

    std::vector<kravok::HealthSystem*> enemies = fighting_enemies(app);
    ASSERT_FALSE(enemies.empty());
    kravok::HealthSystem& struck = *enemies.front();
    auto* name =
        enemy_bar->transform().find("EnemyName")->game_object().get_component<engine::Text>();
    auto* fill = enemy_bar->transform().find("fill")->game_object().get_component<engine::Image>();
    auto* portrait = &enemy_bar->transform().find("portrait")->game_object();
    EXPECT_FALSE(portrait->active_in_hierarchy()) << "no enemy struck yet";

    struck.SubstractHealth(struck.MaxHp / 2);
    world.run_frames(1);
    EXPECT_EQ(name->text(), struck.get_component<kravok::EnemyActions>()->enemyName);
    EXPECT_NEAR(fill->fill_amount(), static_cast<float>(struck.CurrentHp) / struck.MaxHp, 1e-4f);
    EXPECT_TRUE(portrait->active_in_hierarchy());
    EXPECT_EQ(face(*enemy_bar)->color, head_colour(struck.game_object()));
    EXPECT_NE(face(*enemy_bar)->color, fighter_colour);

    struck.SubstractHealth(struck.MaxHp);
    world.run_seconds(kravok::HealthBar::kShownAfterDeath + 0.1f);
    EXPECT_FALSE(portrait->active_in_hierarchy()) << "gone with the enemy";
    EXPECT_EQ(name->text(), "");

    // Out of air strikes, A opens the store over the frozen fight.
    auto* coins = hud_piece(world, "Coins")->get_component<engine::Text>();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world);
    EXPECT_EQ(coins->text(), std::to_string(prefs.get_int(kravok::pref::total_coins)));
    prefs.set_int(kravok::pref::air_strike_count, 0);
    prefs.set_int(kravok::pref::total_coins, 2000);
    auto* uses = world.find_object_of_type<kravok::level_consumables>();
    ASSERT_TRUE(uses && uses->store.get());
    uses->refresh();
    app.script().tap(engine::Key::A);
    world.run_frames(3);
    ASSERT_TRUE(uses->store->is_store_selected);
    uses->store->buy_air_strike_pack(3, 500);
    world.run_frames(1);
    EXPECT_EQ(coins->text(), "1500");
}

// The level has the combo counter the arena has: the fighter's third blow
// in a row shows "3 HITS" over the fight.
TEST(IngameHud, TheFightersChainShowsOnTheComboCounter) {
    AppWorld app;
    ASSERT_TRUE(app.start_level_fight());
    testing_support::TestWorld& world = app.world();
    engine::GameObject* fighter = world.find_with_tag("Player");
    std::vector<kravok::HealthSystem*> enemies = fighting_enemies(app);
    ASSERT_TRUE(fighter && !enemies.empty());
    engine::GameObject* counter = hud_piece(world, "ComboCounter");
    ASSERT_NE(counter, nullptr);
    auto shown = [&] {
        std::string text;
        for (auto* label : counter->get_components_in_children<engine::Text>())
            if (label->drawn_color().a > 0.5f) text = label->text();
        return text;
    };
    for (int blow = 1; blow <= 3; ++blow) {
        EXPECT_EQ(shown(), "") << "before blow " << blow;
        kravok::HitReport::Announce(
            {&enemies.front()->game_object(), fighter, {}, kravok::HitOutcome::Landed, false});
        world.run_seconds(0.3f);
    }
    EXPECT_EQ(shown(), "3 HITS");
}

// A player who has only pressed Return through the level's start panels
// plays on the keys: the touch controls are gone before the first move. A
// mouse player's click brings them.
TEST(IngameHud, TheTouchControlsGiveWayToAPlayerWhoStartedTheLevelOnTheKeys) {
    for (const bool on_the_keys : {true, false}) {
        SCOPED_TRACE(on_the_keys ? "keys" : "mouse");
        AppWorld app;
        ASSERT_TRUE(app.start_level_fight());
        if (!on_the_keys) {
            app.script().touch_down(1, {160, 20});
            app.world().run_frames(1);
            app.script().touch_up(1);
        }
        app.world().run_seconds(0.6f);
        auto* fade = app.world().find_object_of_type<kravok::TouchControlsFade>();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->alpha(), on_the_keys ? 0.0f : 1.0f);
    }
}

}  // namespace
