// The bot's choices between fights, on screens made up in the test.

#include "app/autoplay/menu_brain.h"

#include <gtest/gtest.h>

#include "progress/scene_names.h"

namespace {

using app::MenuBrain;
using app::MenuView;
using app::SeenButton;

SeenButton button(std::string caption, std::string name = "button") {
    return {std::move(name), std::move(caption), {0, 0}};
}

MenuView screen(std::string_view scene, std::vector<SeenButton> buttons, int coins = 0) {
    return {std::string(scene), std::move(buttons), coins};
}

std::string pressed(MenuBrain& brain, const MenuView& view) {
    const auto b = brain.choose(view);
    if (!b) return "nothing";
    return b->caption.empty() ? b->name : b->caption;
}

TEST(MenuBrain, AnswersQuestionsTheQuickWayAndGoesOnThroughTheLevel) {
    struct Case {
        const char* what;
        std::vector<SeenButton> buttons;
        const char* expected;
    };
    const Case cases[] = {
        {"rating question", {button("YES"), button("NO")}, "NO"},
        {"rate page", {button("RATE"), button("LATER")}, "LATER"},
        {"share offer", {button("SHARE"), button("CLOSE")}, "CLOSE"},
        {"walk-in", {button("SKIP")}, "SKIP"},
        {"start panel", {button("", "level_start_panel")}, "level_start_panel"},
        {"won: home to shop", {button("NEXT"), button("RESTART"), button("HOME")}, "HOME"},
        {"lost", {button("RESTART"), button("HOME")}, "RESTART"},
        {"the fight's own buttons", {button("", "pause"), button("2", "air_strike")}, "nothing"},
    };
    for (const Case& c : cases) {
        MenuBrain brain;
        EXPECT_EQ(pressed(brain, screen(kravok::scene::level, c.buttons)), c.expected) << c.what;
    }
}

TEST(MenuBrain, VisitsTheStoreOnceARoundAndBuysTheCheapestDealItCanPayFor) {
    const MenuView menu = screen(kravok::scene::main_menu, {button("PLAY"), button("ITEMS")});
    const MenuView items = screen(kravok::scene::main_menu, {button("STORE"), button("OK")});
    const auto store = [](int coins) {
        // What the eyes read off the store's drawing: a play and a back
        // button without words, and deals with their count and price.
        return screen(
            kravok::scene::main_menu,
            {button("", "gui button"), button("", "gui back"), button("x3 800", "gui button"),
             button("x1 500", "gui button"), button("x5 1000", "gui button")},
            coins);
    };
    MenuBrain brain;
    EXPECT_EQ(pressed(brain, menu), "ITEMS");
    EXPECT_EQ(pressed(brain, items), "STORE");
    EXPECT_EQ(pressed(brain, store(900)), "x1 500");
    EXPECT_EQ(pressed(brain, store(400)), "gui back") << "one deal a visit";
    EXPECT_EQ(pressed(brain, items), "OK");
    EXPECT_EQ(pressed(brain, menu), "PLAY");

    // Short of coins: a look, and back.
    MenuBrain poor;
    EXPECT_EQ(pressed(poor, menu), "ITEMS");
    EXPECT_EQ(pressed(poor, items), "STORE");
    EXPECT_EQ(pressed(poor, store(120)), "gui back");

    // After a win, the next round's visit.
    EXPECT_EQ(pressed(poor, screen(kravok::scene::level, {button("NEXT"), button("HOME")})),
              "HOME");
    EXPECT_EQ(pressed(poor, menu), "ITEMS");
}

TEST(MenuBrain, PlaysTheHighestOpenLevel) {
    MenuBrain brain;
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {button("ITEMS")})), "ITEMS");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {button("STORE"), button("OK")})),
              "STORE");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {button("", "gui back")})),
              "gui back");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {button("PLAY"), button("ITEMS")})),
              "PLAY");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu,
                                    {button("1"), button("3"), button("2"), button("BACK")})),
              "3");
}

TEST(MenuBrain, TakesNextWhenTheWonLevelIsTheSelectionsLast) {
    MenuBrain brain;
    const MenuView won = screen(kravok::scene::level, {button("NEXT"), button("HOME")});
    const auto selection = [](int highest) {
        std::vector<SeenButton> levels;
        for (int n = 1; n <= highest; ++n) levels.push_back(button(std::to_string(n)));
        return screen(kravok::scene::main_menu, levels);
    };
    // The selection grows with each win: home to shop after each.
    EXPECT_EQ(pressed(brain, selection(19)), "19");
    EXPECT_EQ(pressed(brain, won), "HOME");
    EXPECT_EQ(pressed(brain, selection(20)), "20");
    EXPECT_EQ(pressed(brain, won), "HOME");
    // 20 won and still the highest: what comes next is only behind NEXT.
    EXPECT_EQ(pressed(brain, selection(20)), "20");
    EXPECT_EQ(pressed(brain, won), "NEXT");
}

TEST(MenuBrain, ShopsInFighterSelectionThenPlaysAFighterItOwns) {
    MenuBrain brain;
    const SeenButton browse = button("", "Next Button");
    const SeenButton back = button("", "Previous Button");
    // An owned fighter with two upgrade rows: the cheapest it can pay for.
    EXPECT_EQ(
        pressed(brain, screen(kravok::scene::main_menu,
                              {browse, back, button("60"), button("40"), button("PLAY")}, 50)),
        "40");
    // One upgrade a visit; then a look at the next fighter.
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu,
                                    {browse, back, button("60"), button("PLAY")}, 50)),
              "Next Button");
    // Locked: one try to buy it (the game tells when the coins are short),
    // then back to one it owns, and into the level.
    const MenuView locked = screen(kravok::scene::main_menu, {browse, back, button("BUY")}, 10);
    EXPECT_EQ(pressed(brain, locked), "BUY");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {button("OK")})), "OK");
    EXPECT_EQ(pressed(brain, locked), "Previous Button");
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu, {browse, back, button("PLAY")}, 10)),
              "PLAY");
    // The next visit shops again.
    EXPECT_EQ(pressed(brain, screen(kravok::scene::main_menu,
                                    {browse, back, button("40"), button("PLAY")}, 50)),
              "40");
}

}  // namespace
