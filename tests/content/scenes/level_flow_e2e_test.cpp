// End to end, as a player meets a level: from a fresh data folder the boot
// writes the first-run values, the level scene "1" plays its walk-in, the
// player starts it with Return, fights it with the keys (the autoplay
// bot's fighting, through the scripted keyboard) and wins; the result
// panel shows, the SQLite file holds the coins and the unlock the scoring
// rule pays, and NEXT loads level 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/autoplay/bot_eyes.h"
#include "app/autoplay/bot_hands.h"
#include "app/autoplay/fight_brain.h"
#include "level/ingame_gui.h"
#include "level/state/game_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/analytics.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

namespace pref = kravok::pref;
using testing_support::AppWorld;

class LevelFlowE2E : public ::testing::Test {
  protected:
    testing_support::TestWorld& world() { return app.world(); }
    bool shown(const char* name) {
        engine::GameObject* o = world().find(name);
        return o && o->active_in_hierarchy();
    }
    void tap(engine::Key k, int frames_after = 20) {
        app.script().tap(k);
        world().run_frames(frames_after);
    }
    // The keys a player presses until the fight shows: skip the walk-in,
    // close the first-level information, the three tutorial hints, start.
    void start_level() {
        world().run_frames(30);
        for (int i = 0; i < 8 && !shown("controls"); ++i) tap(engine::Key::Return);
        ASSERT_TRUE(shown("controls")) << "the fight never started";
    }

    // How many lines of the run's analytics file hold `text`.
    int analytics_lines_with(const std::string& text) {
        std::ifstream in(app.data_folder() / engine::Analytics::kFileName);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

    AppWorld app;
};

std::string label(testing_support::TestWorld& w, const char* panel, int nth) {
    engine::GameObject* o = w.find(panel);
    if (!o) return "";
    auto labels = o->get_components_in_children<engine::Text>();
    return nth < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(nth)]->text()
                                                 : "";
}

TEST_F(LevelFlowE2E, AFreshInstallWinsLevelOneIsPaidByTheRuleAndGoesOnToLevelTwo) {
    app.load(kravok::scene::boot);
    world().run_frames(200);
    ASSERT_EQ(world().scenes().active_name(), kravok::scene::main_menu);
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const int coins_before = prefs.get_int(pref::total_coins);
    const int strikes_before = prefs.get_int(pref::air_strike_count);
    ASSERT_GT(strikes_before, 0);
    ASSERT_EQ(prefs.get_int(pref::levels_unlocked, 1), 1);

    app.load(kravok::scene::level);
    world().run_frames(5);
    ASSERT_EQ(world().scenes().active_name(), kravok::scene::level);
    start_level();

    // The fight: the bot's moves on the keyboard, an air strike (A) on each
    // crowd while there are strikes, a medic pack (S) whenever badly hurt.
    app::BotHands hands;
    app::FightBrain brain;
    int strikes_called = 0;
    int frames = 0;
    for (; frames < 60 * 240 && !shown("level_success_panel"); ++frames) {
        ASSERT_FALSE(shown("level_fail_panel")) << "lost after " << frames << " frames";
        const app::FightView view = app::look_at_fight(world());
        const app::FightMove move = brain.think(view);
        hands.hold(move.hold);
        if (move.punch) hands.tap(engine::Key::Z);
        if (move.kick) hands.tap(engine::Key::X);
        if (move.air_strike) {
            hands.tap(engine::Key::A);
            ++strikes_called;
        }
        if (move.medic_pack) hands.tap(engine::Key::S);
        hands.send(app.script());
        world().run_frames(1);
    }
    hands.hold({});
    hands.send(app.script());
    ASSERT_TRUE(shown("level_success_panel")) << "not won in " << frames << " frames";
    ASSERT_GT(strikes_called, 0);
    // The level's music played the victory sting over itself.
    engine::RecordingAudioBackend* heard = world().service<engine::AudioSystem>()->recording();
    ASSERT_NE(heard, nullptr);
    const std::vector<std::string> clips = heard->played_clips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "victory"), clips.end());
    // A call while a jet is still on its way is not spent (the bot calls
    // again while the crowd it called the first on still stands).
    const int strikes_spent = prefs.get_int(pref::air_strikes_used);
    EXPECT_GT(strikes_spent, 0);
    EXPECT_LE(strikes_spent, strikes_called);
    EXPECT_EQ(prefs.get_int(pref::air_strike_count), strikes_before - strikes_spent);

    // A first clear of level 1: 2 x 1 + 15 coins, and level 2 opens.
    auto* gui = world().find_object_of_type<kravok::IngameGui>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->level_coins, 17);
    EXPECT_EQ(gui->game_end_total_coins->text(), "17");
    EXPECT_EQ(gui->game_end_enemies_killed->text(), std::to_string(gui->enemies_killed));
    EXPECT_GT(gui->enemies_killed, 0);
    EXPECT_EQ(gui->game_end_total_time->text(), kravok::clock_text(gui->time_remain));
    {
        // What the file holds, read as the next start of the game reads it.
        engine::PreferencesStore file(engine::PreferencesOptions{app.data_folder()});
        ASSERT_TRUE(file.persistent());
        EXPECT_EQ(file.get_int(pref::total_coins), coins_before + 17);
        EXPECT_EQ(file.get_int(pref::levels_unlocked), 2);
    }
    // The first clear is reported, though the win raised the unlock before
    // the won panel showed.
    world().run_frames(2);
    EXPECT_EQ(analytics_lines_with("_Level_Complete\",\"params\":{\"level_number\":1}"), 1);

    // NEXT (focused first) leads on to level 2 through the loading screen.
    world().run_frames(30);
    tap(engine::Key::Return, 120);
    ASSERT_EQ(world().scenes().active_name(), kravok::scene::level);
    EXPECT_EQ(kravok::game_data::Instance(world()).level_no, 2);
    EXPECT_TRUE(shown("entry_panel"));
    EXPECT_EQ(label(world(), "entry_panel", 0), "LEVEL 2");
}

}  // namespace
