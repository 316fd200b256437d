// Fighter selection on a small panel of three entries: browsing wraps
// around, a locked fighter is bought at the price its label shows, upgrade
// rows fill, stop at their last level and move the clip-size pips, the
// coin label follows every purchase, and too few coins buy nothing.
#include <gtest/gtest.h>

#include "menus/fighters/clip_size_controller.h"
#include "menus/fighters/guns.h"
#include "menus/fighters/inventory.h"
#include "menus/fighters/weapon_selection.h"
#include "menus/menu_world.h"
#include "menus/stage/characer_selection_env.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;
using kravok::weapon_selection;

// Works the fighter panel by calling its button handlers, then reads the store, the coin label,
// the entries and the stage models. SetUp() leaves the panel inactive, so a test can write coins,
// unlocks or a chosen fighter first and then activate the panel, which draws itself from them.
// Entries and stage models are parallel lists indexed by fighter number, and a change of fighter
// has to move both. row() adds an upgrade row below an entry, and all rows share the panel's "not
// enough coins" popup.
class FighterPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::World& w = mw.world();
        // The canvas root with the panel as a direct child, as the rows expect.
        engine::GameObject& canvas = w.create_object("canvas");
        // Inactive while it is being wired: the labels, the entries and the stage below must all
        // be in place before the panel first wakes.
        panel_object = &mw.inactive(weapon_selection::kObjectName, &canvas.transform());
        panel = &panel_object->add_component<weapon_selection>();
        coins = &w.create_object("coins", &panel_object->transform()).add_component<engine::Text>();
        panel->total_coins_text = coins;
        popup = &w.create_object("not_enough");
        popup->set_active(false);
        panel->not_enough_coinobj = popup;
        panel->level_sel_panel = &w.create_object("levels");

        engine::GameObject& stage_object = w.create_object("stage");
        // The fixture never hands the stage to the panel; this tag is what marks it.
        stage_object.set_tag("characters");
        stage = &stage_object.add_component<kravok::characer_selection_env>();
        // Slot 0 is left empty here and in guns, so that fighter n is at index n in both lists.
        stage->characters.emplace_back();
        panel->guns.emplace_back();
        for (int n = 1; n <= 3; ++n) {
            stage->characters.emplace_back(&w.create_object("model"));
            engine::GameObject& entry = w.create_object("entry", &panel_object->transform());
            auto& lock = entry.add_component<kravok::guns>();
            lock.this_weapon_no = n;
            lock.locked_obj = &w.create_object("locked", &entry.transform());
            lock.unlocked_obj = &w.create_object("unlocked", &entry.transform());
            panel->guns.emplace_back(&entry);
            // Unlike the two lists above, this one has no empty slot: fighter n is at n - 1.
            entries.push_back(&lock);
        }
        // A label outside the panel. buy_weapon() takes the price from the text of the label it is
        // given, so a test sets a price by setting this text.
        price = &w.create_object("price").add_component<engine::Text>();
    }

    // An upgrade row of fighter `n` under the unlocked view of its entry.
    kravok::inventory& row(int n, const char* name, int final_value, std::vector<int> prices) {
        engine::GameObject& line =
            mw.inactive(name, &entries[static_cast<std::size_t>(n - 1)]->unlocked_obj->transform());
        auto& inv = line.add_component<kravok::inventory>();
        inv.inventory_name = name;
        inv.weapon_number = n;
        inv.final_value = final_value;
        // Prices are indexed by the level being bought. With {0, 0, 40, 60}, going from level 1 to
        // 2 costs prices[2] = 40 and from 2 to 3 costs prices[3] = 60; the first two are never
        // charged in these tests.
        inv.upgrade_prices = std::move(prices);
        inv.upgrade_price_text =
            &mw.world().create_object("price", &line.transform()).add_component<engine::Text>();
        inv.upgrade_btn = &mw.world().create_object("button", &line.transform());
        inv.bar_image =
            &mw.world().create_object("bar", &line.transform()).add_component<engine::Image>();
        inv.not_enough_coinobj = popup;
        // Switched on last, since the row draws its bar and price as it wakes and needs the fields
        // above for that.
        line.set_active(true);
        return inv;
    }

    // Gives the number of the one model on show, 0 if there is none, and -1 if there are several.
    // With models 1 and 2 both up, shown goes from 1 to -1, so a model that was not hidden cannot
    // pass for a right answer.
    int shown_model() const {
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            if (stage->characters[static_cast<std::size_t>(i)]->active_self())
                shown = shown ? -1 : i;
        return shown;
    }
    bool entry_up(int n) const { return panel->guns[static_cast<std::size_t>(n)]->active_self(); }

    menus_test::MenuWorld mw;
    engine::GameObject* panel_object = nullptr;
    weapon_selection* panel = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* popup = nullptr;
    kravok::characer_selection_env* stage = nullptr;
    std::vector<kravok::guns*> entries;
};

TEST_F(FighterPanel, AFirstStartShowsFighterOneUnlockedAndTheOthersLocked) {
    panel_object->set_active(true);
    EXPECT_EQ(panel->current_weapon, 1);
    EXPECT_TRUE(entry_up(1));
    EXPECT_EQ(shown_model(), 1);
    for (int n = 1; n <= 3; ++n) {
        // Opening the panel unlocks fighter 1 by itself: no test code has written that key. The
        // three steps of this loop go through 2 and 3 and wrap round to 1.
        EXPECT_EQ(mw.prefs().get_int(pref::weapons_unlocked(n)), n == 1 ? 1 : 0);
        // Shown once, each entry's lock view has been drawn.
        panel->next_weapon_btn_click();
    }
    EXPECT_TRUE(entries[0]->unlocked_obj->active_self());
    EXPECT_TRUE(entries[1]->locked_obj->active_self());
    EXPECT_FALSE(entries[2]->unlocked_obj->active_self());
}

TEST_F(FighterPanel, BrowsingWrapsAroundBothWaysAndWritesNothing) {
    panel_object->set_active(true);
    // Counted after the panel is up, so that only the browsing calls below go into the comparison.
    const int clicks = mw.camera->clicks;
    panel->prev_weapon_btn_click();
    EXPECT_EQ(panel->current_weapon, 3);
    EXPECT_TRUE(entry_up(3));
    EXPECT_FALSE(entry_up(1));
    EXPECT_EQ(shown_model(), 3);
    panel->next_weapon_btn_click();
    EXPECT_EQ(panel->current_weapon, 1);
    panel->run_away_previous(1);
    EXPECT_EQ(panel->current_weapon, 2);
    // 5 is more than the panel's three entries, so the selection stays on 2.
    panel->run_away_previous(5);
    EXPECT_EQ(panel->current_weapon, 2);
    EXPECT_EQ(mw.camera->clicks, clicks + 3);
    // Browsing moves only the view. The chosen fighter in game_data is still 1, although the panel
    // now shows 2.
    EXPECT_EQ(kravok::game_data::Instance(mw.world()).get_ist_character_no(), 1);
}

TEST_F(FighterPanel, ExactCoinsBuyTheFighterAndLeaveNothingFewerBuyNothing) {
    mw.prefs().set_int(pref::total_coins, 250);
    panel_object->set_active(true);
    panel->next_weapon_btn_click();  // fighter 2, locked
    // One coin more than the 250 in the store, the smallest shortfall there can be.
    price->set_text("251");
    panel->buy_weapon(price);
    EXPECT_TRUE(popup->active_self());
    EXPECT_EQ(mw.prefs().get_int(pref::weapons_unlocked(2)), 0);
    EXPECT_EQ(mw.prefs().get_int(pref::total_coins), 250);

    popup->set_active(false);
    // The price equals the balance, which is enough: 250 - 250 leaves 0. A comparison that asked
    // for more coins than the price would fail here.
    price->set_text("250");
    panel->buy_weapon(price);
    EXPECT_EQ(mw.prefs().get_int(pref::weapons_unlocked(2)), 1);
    EXPECT_EQ(mw.prefs().get_int(pref::total_coins), 0);
    EXPECT_EQ(coins->text(), "0");
    // Buying a fighter also makes it the chosen one, without a press on Play.
    EXPECT_EQ(kravok::game_data::Instance(mw.world()).get_ist_character_no(), 2);
    EXPECT_TRUE(entries[1]->unlocked_obj->active_self());  // redrawn at once
    EXPECT_EQ(shown_model(), 2);
}

TEST_F(FighterPanel, ALabelThatIsNoPriceBuysNothing) {
    mw.prefs().set_int(pref::total_coins, 1000);
    panel_object->set_active(true);
    // A lenient reader would take "12a" as 12 and " 7" as 7, and a price of -5 would raise the
    // balance to 1005. The label must be digits and nothing else.
    for (const char* text : {"", "12a", "-5", " 7"}) {
        // A new capture for each text, so that one logged complaint cannot cover for the next.
        engine::LogCapture log;
        price->set_text(text);
        panel->buy_weapon(price);
        EXPECT_EQ(mw.prefs().get_int(pref::total_coins), 1000) << text;
        EXPECT_TRUE(log.contains("is no price")) << text;
    }
}

TEST_F(FighterPanel, UpgradeRowsFillStopAtTheirLastLevelAndRefreshTheCoins) {
    mw.prefs().set_int(pref::total_coins, 100);
    panel_object->set_active(true);
    kravok::inventory& power = row(1, "power", 3, {0, 0, 40, 60});
    // The attribute was not stored before; bringing up the row sets it to level 1. The bar fills
    // 0.2 for each level, hence 0.2 here.
    EXPECT_EQ(mw.prefs().get_int(pref::weapon_attribute(1, "power")), 1);
    EXPECT_FLOAT_EQ(power.bar_image->fill_amount(), 0.2f);
    EXPECT_EQ(power.upgrade_price_text->text(), "40");

    power.upgrade_pressed();
    EXPECT_EQ(mw.prefs().get_int(pref::weapon_attribute(1, "power")), 2);
    EXPECT_EQ(coins->text(), "60");  // the panel's label, at once
    // The second upgrade costs 60, exactly what the first one left of the 100 coins.
    power.upgrade_pressed();
    EXPECT_EQ(mw.prefs().get_int(pref::total_coins), 0);
    // At final_value: no button, no price, the bar at 3 x 0.2.
    EXPECT_FALSE(power.upgrade_btn->active_self());
    EXPECT_EQ(power.upgrade_price_text->text(), "");
    EXPECT_FLOAT_EQ(power.bar_image->fill_amount(), 0.6f);

    kravok::inventory& speed = row(1, "speed", 5, {0, 0, 30, 60, 90, 120});
    // No coins are left and the next level costs 30, so the popup appears and the level stays at
    // 1.
    speed.upgrade_pressed();
    EXPECT_TRUE(popup->active_self());
    EXPECT_EQ(mw.prefs().get_int(pref::weapon_attribute(1, "speed")), 1);
}

TEST_F(FighterPanel, TheClipsizeRowMovesThePipsOfItsFighter) {
    mw.prefs().set_int(pref::total_coins, 500);
    panel_object->set_active(true);
    engine::GameObject& shelf = mw.inactive("pips");
    auto& pips = shelf.add_component<kravok::clip_size_controller>();
    pips.weapon_number = 1;
    pips.final_value = 3;
    pips.upgrade_prices = {0, 0, 60, 120};
    // Pips count from 1 as well, so slot 0 is a placeholder and count() starts after it.
    pips.blips.emplace_back();
    for (int i = 0; i < 3; ++i) pips.blips.emplace_back(&mw.world().create_object("pip"));
    shelf.set_active(true);
    auto count = [&] {
        int shown = 0;
        for (std::size_t i = 1; i < pips.blips.size(); ++i) shown += pips.blips[i]->active_self();
        return shown;
    };
    EXPECT_EQ(count(), 1);

    kravok::inventory& knives = row(1, "clipsize", 3, {0, 0, 60, 120});
    knives.upgrade_pressed();
    EXPECT_EQ(mw.prefs().get_int(pref::weapon_clipsize(1)), 2);
    EXPECT_EQ(count(), 1);  // another display: it redraws when shown again
    // Switching the display off and on makes it read the stored level again, which is now 2.
    shelf.set_active(false);
    shelf.set_active(true);
    EXPECT_EQ(count(), 2);

    // On the row's own object the pips follow the upgrade at once.
    auto& own = knives.game_object().add_component<kravok::clip_size_controller>();
    // Both displays now point at the same three pip objects, so count() sees whatever the new one
    // draws. The upgrade reaches level 3, the last, and lights them all.
    own.blips = pips.blips;
    own.final_value = 3;
    knives.upgrade_pressed();
    EXPECT_EQ(count(), 3);
}

TEST_F(FighterPanel, PlayStoresTheFighterAndAsksForTheLevelBackHidesTheStage) {
    engine::GameObject& loading = mw.inactive("loading");
    // Stands in for the loading screen and keeps the name of the scene it was asked for, so
    // nothing is really loaded.
    struct Loading : engine::Component {
        std::string asked;
        static void register_messages(engine::MessageTable& t) {
            t.on("start_loading", &Loading::start_loading);
        }
        void start_loading(const std::string& s) { asked = s; }
    };
    auto& asked = loading.add_component<Loading>();
    panel->loading_panel = &loading;
    // Fighter 3 is owned from the start; one step back from fighter 1 then wraps round to it.
    mw.prefs().set_int(pref::weapons_unlocked(3), 1);
    panel_object->set_active(true);
    panel->prev_weapon_btn_click();
    panel->next_pressed();
    EXPECT_EQ(kravok::game_data::Instance(mw.world()).get_ist_character_no(), 3);
    EXPECT_EQ(asked.asked, "1");
    // Play closes the panel and clears the stage too, so no model is left standing behind the
    // loading screen.
    EXPECT_FALSE(panel_object->active_self());
    EXPECT_EQ(shown_model(), 0);

    panel_object->set_active(true);
    EXPECT_EQ(panel->current_weapon, 3);  // rebuilt from game_data
    // Back is pressed with fighter 3 on view, so the 0 below means that its model was taken away.
    panel->back_pressed();
    EXPECT_TRUE(panel->level_sel_panel->active_self());
    EXPECT_EQ(shown_model(), 0);
}

TEST_F(FighterPanel, AStoredFighterOutOfRangeShowsTheFirst) {
    mw.prefs().set_int(pref::character_sel_1, 9);
    // Opened before the panel is activated, because the stored number is checked, and the
    // complaint logged, during activation.
    engine::LogCapture log;
    panel_object->set_active(true);
    EXPECT_TRUE(log.contains("guns number is wrongly selected"));
    // 9 is past the last of three entries. Falling back to 1 keeps the entry and the model in
    // step, where using the number as it stands would index beyond both lists.
    EXPECT_EQ(panel->current_weapon, 1);
    EXPECT_TRUE(entry_up(1));
    EXPECT_EQ(shown_model(), 1);
}

}  // namespace
