// The shipped main menu as a player meets it, with the keyboard where a
// keyboard player would use it: main panel, level selection, fighter
// selection (browse with the stage's run-off, buy, upgrade), back out,
// the consumables panel and the store, the switches, and the exit panel.
#include "content/scenes/main_menu_scene.h"

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "menus/fighters/weapon_selection.h"
#include "menus/hub/main_menu_1.h"
#include "menus/store/store1.h"
#include "platform/anim/animation_service.h"
#include "platform/audio/audio_source.h"
#include "platform/input/sdl_input.h"
#include "platform/physics/physics.h"
#include "platform/ui/button.h"
#include "platform/ui/button_looks.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/gui.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "support/buttons_apart.h"
#include "support/progress_world.h"

namespace {

namespace pref = kravok::pref;
using engine::Key;

class MainMenuScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &w().add_service<engine::SdlInput>(in);
        w().expose_service_as<engine::Input>(*input);
        w().add_service<engine::Physics>();
        w().add_service<engine::AnimationService>();
        w().add_service<engine::UiSystem>();
        w().add_service<engine::Gui>();
        content::register_game(w());
        pw.prefs().set_int(pref::total_coins, 1300);
        w().scenes().load("main_menu");
        w().run_frames(5);
    }
    testing_support::TestWorld& w() { return pw.world(); }
    void key(Key k, int frames = 3) {
        input->script().tap(k);
        w().run_frames(frames);
    }
    bool up(const char* name) { return w().find(name) != nullptr; }
    engine::Button* button(const std::string& caption) {
        engine::GameObject* o = w().find(caption + " Button");
        return o ? o->get_component<engine::Button>() : nullptr;
    }
    std::string focused() {
        for (auto* n : w().find_objects_of_type<engine::ButtonNavigator>()) {
            if (engine::Button* b = n->focused(); b && n->shown_order() == top_order())
                return b->name();
        }
        return "";
    }
    bool shows(const std::string& words) {
        for (engine::Text* t : w().find_objects_of_type<engine::Text>())
            if (t->text() == words && t->is_active_and_enabled()) return true;
        return false;
    }
    // The words on the focused button (level buttons are numbered for the
    // mission shown).
    std::string focused_caption() {
        for (auto* n : w().find_objects_of_type<engine::ButtonNavigator>()) {
            engine::Button* b = n->focused();
            if (!b || n->shown_order() != top_order()) continue;
            if (auto* t = b->get_component_in_children<engine::Text>()) return t->text();
        }
        return "";
    }
    std::uint64_t top_order() {
        std::uint64_t top = 0;
        for (auto* n : w().find_objects_of_type<engine::ButtonNavigator>())
            top = std::max(top, n->shown_order());
        return top;
    }

    testing_support::ProgressWorld pw;
    engine::SdlInput* input = nullptr;
};

TEST_F(MainMenuScene, KeysLeadToAFighterWhoIsBoughtUpgradedAndPlayed) {
    ASSERT_EQ(w().scenes().active_name(), "main_menu");
    EXPECT_TRUE(up("main_menu_panel"));
    EXPECT_EQ(focused(), "PLAY Button");
    key(Key::Return);
    EXPECT_TRUE(up("level_selection_panel"));
    EXPECT_TRUE(up("header_panel"));
    EXPECT_EQ(focused(), "1 Button");
    key(Key::Down);  // the locked levels are no buttons: down is the back button
    EXPECT_EQ(focused(), "BACK Button");
    key(Key::Up);
    EXPECT_EQ(focused(), "1 Button");
    key(Key::Return);
    ASSERT_TRUE(up("Weapon_Selection"));
    EXPECT_EQ(kravok::game_data::Instance(w()).level_no, 1);
    auto* panel = w().find("Weapon_Selection")->get_component<kravok::weapon_selection>();
    EXPECT_EQ(panel->current_weapon, 1);
    EXPECT_TRUE(up("stage_fighter_1"));

    // The ring starts on PLAY. Next: the model runs off, then fighter 2
    // drops in.
    EXPECT_EQ(focused(), "PLAY Button");
    button("Next")->click();
    w().run_seconds(2.5f);
    EXPECT_EQ(panel->current_weapon, 2);
    EXPECT_TRUE(up("stage_fighter_2"));
    EXPECT_FALSE(up("stage_fighter_1"));

    // Fighter 2 is locked: his BUY has the ring in place of PLAY.
    ASSERT_NE(button("BUY"), nullptr);
    ASSERT_EQ(focused(), "BUY Button");
    key(Key::Return);
    EXPECT_EQ(pw.prefs().get_int(pref::weapons_unlocked(2)), 1);
    EXPECT_EQ(focused(), "PLAY Button") << "the ring stayed where BUY was";
    EXPECT_EQ(pw.prefs().get_int(pref::total_coins), 1300 - 250);
    EXPECT_EQ(kravok::game_data::Instance(w()).get_ist_character_no(), 2);
    // The POWER row's upgrade button shows its price; it pays exactly that.
    engine::GameObject* power = w().find("row_power");
    ASSERT_NE(power, nullptr);
    engine::Button* upgrade = power->get_component_in_children<engine::Button>();
    ASSERT_NE(upgrade, nullptr);
    upgrade->click();
    EXPECT_EQ(pw.prefs().get_int(pref::weapon_attribute(2, "power")), 2);
    EXPECT_EQ(pw.prefs().get_int(pref::total_coins), 1300 - 250 - 40);

    // Escape backs out: fighter selection, level selection, then the exit panel.
    key(Key::Escape);
    EXPECT_TRUE(up("level_selection_panel"));
    EXPECT_FALSE(up("stage_fighter_2"));
    key(Key::Escape);
    EXPECT_TRUE(up("main_menu_panel"));
    EXPECT_FALSE(up("header_panel"));
    key(Key::Escape);
    EXPECT_TRUE(up("rate_us_panel"));
    EXPECT_TRUE(up("want_to_rate"));  // a fresh install has not been asked
    key(Key::Escape);                 // no cancel on the question: it stays
    EXPECT_TRUE(up("want_to_rate"));
    ASSERT_NE(button("NO"), nullptr);
    button("NO")->click();
    EXPECT_EQ(pw.prefs().get_int(pref::yes_no_rate_us), 0);
    EXPECT_TRUE(w().quit_requested());
}

// Fighter selection opened from a level: Return plays it, as the ring
// starts on PLAY, not on the arrow that browses.
TEST_F(MainMenuScene, ReturnOnFighterSelectionPlaysTheLevelChosen) {
    key(Key::Return);  // PLAY
    key(Key::Return);  // level 1
    ASSERT_TRUE(up("Weapon_Selection"));
    EXPECT_EQ(focused(), "PLAY Button");
    key(Key::Return);
    EXPECT_FALSE(up("Weapon_Selection"));
    EXPECT_TRUE(up("loading_panel"));
}

// What the coins do not cover looks it (the disabled look) before it is
// pressed, and a press still says why it buys nothing; as the balance
// changes, so do the looks. The knives row is a bar in steps, like the
// bars above it.
TEST_F(MainMenuScene, UpgradesAndFightersTheCoinsDoNotCoverLookIt) {
    pw.prefs().set_int(pref::total_coins, 35);
    key(Key::Return);
    key(Key::Return);
    ASSERT_TRUE(up("Weapon_Selection"));
    auto look_of = [&](const char* row) {
        engine::GameObject* r = w().find(row);
        EXPECT_NE(r, nullptr) << row;
        engine::Button* b = r ? r->get_component_in_children<engine::Button>() : nullptr;
        return b ? b->normal_color : engine::Color::clear();
    };
    EXPECT_EQ(look_of("row_speed"), engine::button_look::kNormal);       // 30
    EXPECT_EQ(look_of("row_power"), engine::button_look::kDisabled);     // 40
    EXPECT_EQ(look_of("row_clipsize"), engine::button_look::kDisabled);  // 60

    engine::GameObject* knives = w().find("row_clipsize");
    ASSERT_NE(knives, nullptr);
    auto steps = [&](const char* name, bool only_shown) {
        int n = 0;
        for (engine::Transform* c : knives->transform().children())
            n += c->game_object().name() == name && (!only_shown || c->game_object().active_self());
        return n;
    };
    EXPECT_EQ(steps("step_back", false), 3);
    EXPECT_EQ(steps("pip", true), 1);

    // Pressed anyway: the answer, nothing bought.
    knives->get_component_in_children<engine::Button>()->click();
    w().run_frames(2);
    EXPECT_TRUE(up("not_enough_coins"));
    EXPECT_EQ(pw.prefs().get_int(pref::weapon_clipsize(1)), 1);
    key(Key::Return);  // its OK
    EXPECT_FALSE(up("not_enough_coins"));

    pw.prefs().set_int(pref::total_coins, 200);
    w().run_frames(2);
    EXPECT_EQ(look_of("row_power"), engine::button_look::kNormal);
    knives->get_component_in_children<engine::Button>()->click();  // 60: 140 left
    w().run_frames(2);
    EXPECT_EQ(steps("pip", true), 2);
    EXPECT_EQ(look_of("row_clipsize"), engine::button_look::kNormal);             // 120
    w().find("row_power")->get_component_in_children<engine::Button>()->click();  // 40: 100 left
    w().run_frames(2);
    EXPECT_EQ(look_of("row_clipsize"), engine::button_look::kDisabled);

    // The next fighter's price (250) is beyond the balance too.
    button("Next")->click();
    w().run_seconds(2.5f);
    ASSERT_NE(button("BUY"), nullptr);
    EXPECT_EQ(button("BUY")->normal_color, engine::button_look::kDisabled);
}

// Level selection's ring starts on the newest open level, so Return plays
// on from where the player got to; coming back from fighter selection it
// is there again.
// Level 21 is the first of mission 2: with it open the panel opens there
// (after the last level, 22 "unlocked", too).
TEST_F(MainMenuScene, LevelSelectionsRingStartsOnTheNewestOpenLevel) {
    for (const int unlocked : {1, 3, 20, 21, 22}) {
        SCOPED_TRACE("levels unlocked: " + std::to_string(unlocked));
        pw.prefs().set_int(pref::levels_unlocked, unlocked);
        const int newest = std::min(unlocked, 21);
        ASSERT_TRUE(up("main_menu_panel"));
        key(Key::Return);
        ASSERT_TRUE(up("level_selection_panel"));
        EXPECT_EQ(focused_caption(), std::to_string(newest));
        key(Key::Return);
        ASSERT_TRUE(up("Weapon_Selection"));
        EXPECT_EQ(kravok::game_data::Instance(w()).level_no, newest);
        key(Key::Escape);
        ASSERT_TRUE(up("level_selection_panel"));
        EXPECT_EQ(focused_caption(), std::to_string(newest));
        key(Key::Escape);
    }
}

// The open mission tabs choose the levels shown; a slot past the last
// level holds no button, and the mission with no levels at all says they
// are to come instead of a lock that never opens.
TEST_F(MainMenuScene, MissionTabsShowTheirLevelsAndTheLastMissionIsToCome) {
    key(Key::Return);
    ASSERT_TRUE(up("level_selection_panel"));
    EXPECT_EQ(button("MISSION 2"), nullptr) << "mission 2 open on a fresh install";
    EXPECT_TRUE(shows("MISSION 2")) << "its locked tab lost its name";
    key(Key::Escape);

    pw.prefs().set_int(pref::levels_unlocked, 22);
    key(Key::Return);
    ASSERT_TRUE(up("level_selection_panel"));
    ASSERT_EQ(focused_caption(), "21");
    EXPECT_FALSE(up("2 Button")) << "a button for level 22, which is not there";
    EXPECT_TRUE(shows("MORE LEVELS COMING SOON"));

    ASSERT_NE(button("MISSION 1"), nullptr);
    button("MISSION 1")->click();
    w().run_frames(2);
    EXPECT_EQ(focused_caption(), "20");
    EXPECT_FALSE(shows("MORE LEVELS COMING SOON"));
    button("7")->click();
    w().run_frames(2);
    EXPECT_EQ(kravok::game_data::Instance(w()).level_no, 7);
    key(Key::Escape);
    ASSERT_TRUE(up("level_selection_panel"));

    EXPECT_EQ(button("MISSION 3"), nullptr) << "mission 3 opened";
    EXPECT_TRUE(shows("COMING SOON"));
    button("MISSION 2")->click();
    w().run_frames(2);
    EXPECT_EQ(focused_caption(), "21");
}

TEST_F(MainMenuScene, AMedicDealBoughtInTheStoreAndTheSwitchesMuted) {
    pw.prefs().set_int(pref::medic_pack_count, 3);
    button("ITEMS")->click();
    w().run_frames(2);
    ASSERT_TRUE(up("nec_panel"));
    EXPECT_EQ(focused(), "STORE Button");
    key(Key::Return);
    auto* store = w().find("store")->get_component<kravok::store1>();
    ASSERT_TRUE(store->is_store_selected);
    EXPECT_EQ(w().time().time_scale(), 0);
    EXPECT_TRUE(up("store_blocker"));
    // Opened by a key, the store shows its focus at once, on the first deal
    // (1 pack for 500; drawn after play and back).
    EXPECT_EQ(w().service<engine::Gui>()->focused_button(), 2);
    key(Key::Return);
    EXPECT_EQ(pw.prefs().get_int(pref::medic_pack_count), 4);
    EXPECT_EQ(pw.prefs().get_int(pref::total_coins), 800);
    key(Key::Escape);
    EXPECT_FALSE(store->is_store_selected);
    EXPECT_EQ(w().time().time_scale(), 1);
    w().run_frames(2);
    EXPECT_FALSE(up("store_blocker"));
    // The panel's counter shows the new count.
    bool shows_four = false;
    for (engine::Text* t : w().find_objects_of_type<engine::Text>()) shows_four |= t->text() == "4";
    EXPECT_TRUE(shows_four);
    key(Key::Escape);  // the panel's OK
    EXPECT_FALSE(up("nec_panel"));

    button("SETTINGS")->click();
    w().run_frames(2);
    engine::GameObject* music = w().find("MUSIC Switch");
    engine::GameObject* sound = w().find("SOUND Switch");
    ASSERT_TRUE(music && sound);
    music->get_component<engine::Button>()->click();
    sound->get_component<engine::Button>()->click();
    w().run_frames(1);
    EXPECT_EQ(pw.prefs().get_string(pref::Music), "yes");
    EXPECT_EQ(pw.prefs().get_string(pref::Sound), "yes");
    EXPECT_TRUE(w().find("menu_music")->get_component<engine::AudioSource>()->mute);
    EXPECT_TRUE(w().find_with_tag("MainCamera")->get_component<engine::AudioSource>()->mute);
    key(Key::Escape);
    EXPECT_FALSE(up("setting_menu_panel"));
    EXPECT_TRUE(up("main_menu_panel"));  // settings opened from it give it back
}

TEST_F(MainMenuScene, NoPopupsButtonsSitSoCloseThatTheFocusRingTouchesANeighbour) {
    auto* menu = w().find_object_of_type<kravok::main_menu_1>();
    ASSERT_NE(menu, nullptr);
    const std::pair<const char*, engine::GameObject*> popups[] = {
        {"settings", menu->setting_menu_panel.get()},
        {"items", menu->nec_panel.get()},
        {"leaving", menu->rate_us_panel.get()},
        {"share thanks", menu->share_panal1.get()},
    };
    for (const auto& [what, popup] : popups) {
        SCOPED_TRACE(what);
        ASSERT_NE(popup, nullptr);
        popup->set_active(true);
        w().run_seconds(1.0f);  // popped in
        testing_support::expect_buttons_apart(*popup, 2 * engine::ButtonNavigator::kRingMargin);
        popup->set_active(false);
    }
}

TEST_F(MainMenuScene, APopupPopsInEachTimeItIsShown) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        button("ITEMS")->click();
        w().run_frames(2);
        ASSERT_TRUE(up("nec_panel"));
        engine::Transform* box = w().find("nec_panel")->transform().find("box");
        ASSERT_NE(box, nullptr);
        EXPECT_LT(box->local_scale().x, 0.95f);  // on its way up
        w().run_seconds(1.0f);
        EXPECT_NEAR(box->local_scale().x, 1.0f, 0.01f);
        key(Key::Escape);  // the panel's OK
        EXPECT_FALSE(up("nec_panel"));
    }
}

}  // namespace
