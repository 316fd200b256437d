// The game as a player meets it, with the real scenes: boot, fake progress,
// the menu's play, level and fighter, the level through the loading screen,
// restarted and left from its pause menu; then quitting and starting again
// keeps every stored value.
#include <gtest/gtest.h>

#include "ads/read_date.h"
#include "boot/preloadingscene.h"
#include "content/game_content.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

namespace pref = kravok::pref;

void press(testing_support::TestWorld& w, const std::string& caption) {
    engine::GameObject* o = w.find(caption + " Button");
    ASSERT_NE(o, nullptr) << caption;
    o->get_component<engine::Button>()->click();
}

// Through the level's panels to the fight: skip the walk-in, close the
// first-level information and the tutorial if they show, start.
void start_level(testing_support::TestWorld& w) {
    press(w, "SKIP");
    w.run_frames(2);
    for (const char* caption : {"OK", "NEXT", "NEXT", "GOT IT"}) {
        if (engine::GameObject* o = w.find(std::string(caption) + " Button")) {
            o->get_component<engine::Button>()->click();
            w.run_frames(2);
        }
    }
    engine::GameObject* start = w.find("level_start_panel");
    ASSERT_NE(start, nullptr);
    start->get_component<engine::Button>()->click();
    w.run_frames(2);
}

bool shows_text(testing_support::TestWorld& w, const std::string& text) {
    for (engine::Text* t : w.find_objects_of_type<engine::Text>()) {
        if (t->text() == text) return true;
    }
    return false;
}

class GameFlow : public ::testing::Test {
  protected:
    void start(testing_support::ProgressWorld& pw) {
        content::register_game(pw.world());
        pw.world().scenes().load(content::start_scene_name());
    }
};

TEST_F(GameFlow, BootMenuLevelAndBackThenARestartKeepsEverything) {
    testing_support::ProgressWorld pw({.ad_settings = false});
    start(pw);
    auto& w = pw.world();
    w.run_frames(60);
    EXPECT_EQ(w.scenes().active_name(), "boot");
    w.run_frames(100);  // 2 s of fake progress have passed
    ASSERT_EQ(w.scenes().active_name(), "main_menu");
    EXPECT_TRUE(shows_text(w, "10"));
    EXPECT_EQ(w.report().raw("coins"), "10");

    // The hub: play, the first level, the first fighter, play.
    press(w, "PLAY");
    w.run_frames(1);
    press(w, "1");
    w.run_frames(1);
    press(w, "PLAY");
    w.run_frames(40);
    ASSERT_EQ(w.scenes().active_name(), "1");
    EXPECT_TRUE(shows_text(w, "LEVEL 1"));
    start_level(w);

    kravok::game_data::Instance(w).level_no = 3;
    press(w, "Pause");
    press(w, "RESTART");
    w.run_frames(40);
    EXPECT_EQ(w.scenes().active_name(), "1");
    EXPECT_TRUE(shows_text(w, "LEVEL 3"));
    EXPECT_EQ(w.time().time_scale(), 1) << "a level restarted from the pause menu runs";

    start_level(w);
    press(w, "Pause");
    press(w, "HOME");
    w.run_frames(40);
    ASSERT_EQ(w.scenes().active_name(), "main_menu");

    pw.prefs().set_int(pref::total_coins, 0);
    kravok::game_data::Instance(w).set_level_no(2);
    const std::size_t stored = pw.prefs().size();

    pw.restart();
    start(pw);
    pw.world().run_frames(160);
    EXPECT_EQ(pw.world().scenes().active_name(), "main_menu");
    EXPECT_EQ(pw.prefs().size(), stored);
    EXPECT_EQ(pw.prefs().get_int(pref::total_coins), 0);
    EXPECT_EQ(pw.prefs().get_int(pref::levels_unlocked), 2);
    EXPECT_TRUE(shows_text(pw.world(), "0"));
}

}  // namespace
