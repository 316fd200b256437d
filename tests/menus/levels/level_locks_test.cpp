// Which level and mission buttons are open, by the stored
// "levels_unlocked" and the mission shown.
#include <gtest/gtest.h>

#include "menus/hub/main_menu_1.h"
#include "menus/levels/level_selection_locking.h"
#include "menus/levels/mission_sel_locking.h"
#include "menus/menu_world.h"
#include "progress/preference_keys.h"

namespace {

// Every call to shown() builds its own world and store, so the cases cannot affect one another
// except through the static mission_no, which each call sets again.
class LevelLocks : public ::testing::Test {
  protected:
    void TearDown() override { kravok::main_menu_1::mission_no = 0; }

    // The open buttons (1 .. 20) and open missions (0 .. 2) with `unlocked`
    // stored (nothing stored for -1) and mission `mission` shown.
    std::pair<std::string, std::string> shown(int unlocked, int mission) {
        menus_test::MenuWorld mw;
        if (unlocked >= 0) mw.prefs().set_int(kravok::pref::levels_unlocked, unlocked);
        // Set before the panel wakes, since the lock components choose what to show when they are
        // enabled.
        kravok::main_menu_1::mission_no = mission;
        engine::World& w = mw.world();
        engine::GameObject& panel = mw.inactive("levels");
        auto& levels = panel.add_component<kravok::level_selection_locking>();
        auto& missions = panel.add_component<kravok::mission_sel_locking>();
        // Buttons count from 1, so slot 0 of both arrays is left alone; missions below count from
        // 0.
        for (int i = 1; i <= 20; ++i) {
            levels.unlocked_levels[static_cast<std::size_t>(i)] = &w.create_object("open");
            levels.locked_levels[static_cast<std::size_t>(i)] = &w.create_object("locked");
        }
        for (std::size_t i = 0; i < 3; ++i) {
            missions.mission_unlocked[i] = &w.create_object("open");
            missions.mission_locked[i] = &w.create_object("locked");
        }
        panel.set_active(true);
        std::string buttons, open_missions;
        for (int i = 1; i <= 20; ++i) {
            const bool open = levels.unlocked_levels[static_cast<std::size_t>(i)]->active_self();
            // Exactly one object of each pair may be active, so this catches a button shown as
            // both open and locked as well as one shown as neither.
            EXPECT_NE(open, levels.locked_levels[static_cast<std::size_t>(i)]->active_self());
            // Each number is followed by a space, so the expected lists end in one too: "1 " and
            // not "1".
            if (open) buttons += std::to_string(i) + " ";
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const bool open = missions.mission_unlocked[i]->active_self();
            EXPECT_NE(open, missions.mission_locked[i]->active_self());
            if (open) open_missions += std::to_string(i) + " ";
        }
        return {buttons, open_missions};
    }
};

TEST_F(LevelLocks, ButtonsAndMissionsFollowTheUnlockedLevels) {
    std::string all;
    for (int i = 1; i <= 20; ++i) all += std::to_string(i) + " ";
    std::string first19;
    // One level short of the full mission: 19 leaves mission 1 closed, while 20 opens it.
    for (int i = 1; i <= 19; ++i) first19 += std::to_string(i) + " ";
    struct Case {
        int unlocked, mission;
        std::string buttons, missions;
    };
    // In mission 1 the first 20 levels are taken off: 20 unlocked leaves no button although the
    // mission itself is open, and 21 leaves button 1. With 5 unlocked, mission 2 has nothing to
    // open.
    const Case cases[] = {
        {-1, 0, "1 ", "0 "},  // a fresh install (level selection writes 1 first)
        {19, 0, first19, "0 "}, {20, 0, all, "0 1 "},
        {45, 0, all, "0 1 2 "}, {20, 1, "", "0 1 "},  // mission 1 holds levels 21 .. 40
        {21, 1, "1 ", "0 1 "},  {5, 2, "", "0 "},
    };
    for (const Case& c : cases) {
        auto [buttons, missions] = shown(c.unlocked, c.mission);
        EXPECT_EQ(buttons, c.buttons) << c.unlocked << " mission " << c.mission;
        EXPECT_EQ(missions, c.missions) << c.unlocked << " mission " << c.mission;
    }
}

TEST(LevelLockArithmetic, NoLevelsInAMissionOpensWhatIsUnlocked) {
    EXPECT_EQ(kravok::level_selection_locking::open_buttons(7, 0, 0), 7);
    // Taking one mission of 20 levels from 7 would give -13; the result must stop at 0. With a
    // mission size of 0, as above, nothing is taken off and all 7 remain.
    EXPECT_EQ(kravok::level_selection_locking::open_buttons(7, 1, 20), 0);
}

}  // namespace
