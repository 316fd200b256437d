// The level starter: what it makes, the time frozen behind the start
// panel, start, the first-level information and the house-ad alternation.
#include "level/game_starter.h"

#include "level_fixture.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace {

using kravok::game_starter;
namespace pref = kravok::pref;

// Makes a template that builds a bare object with this name and tag, which is all the tests need
// to see what was spawned. The lambda holds its own copies of both strings because it runs later,
// when the arguments may be gone.
engine::Template named(const std::string& name, const std::string& tag = "Untagged") {
    return engine::Template(name, [name, tag](engine::World& w) -> engine::GameObject& {
        engine::GameObject& o = w.create_object(name);
        o.set_tag(tag);
        return o;
    });
}

class GameStarter : public level_test::LevelTest {
  protected:
    GameStarter() {
        world().resources().add_template(named("InputManager"));
        // Scene "1" is built by this fixture, so each load calls `build` and fills the pointers
        // below with the new objects.
        world().scenes().register_scene({"1", 2, [this](engine::World& w) { build(w); }, {}});
    }

    // The level scene as the walk-in leaves it: the starter switched on.
    void build(engine::World& w) {
        start_panel = &w.create_object("start panel");
        start_panel->set_active(false);
        controls = &w.create_object("controls");
        controls->set_active(false);
        info = &w.create_object("info");
        info->set_active(false);
        auto& s = w.create_object("starter").add_component<game_starter>();
        s.level_start_panel = start_panel;
        s.ingame_panel = controls;
        s.info = info;
        // Slot 0 is left empty in both lists so that an index equals the number stored: fighter 2
        // is "Fighter2", level 3 is "Level Three".
        s.PlayerPrefab = {{}, named("Fighter1", "Player"), named("Fighter2", "Player")};
        s.levels = {{}, named("Level One"), named("Level Two"), named("Level Three")};
        starter = &s;
    }
    // The level number is set before the load because the starter picks its level from it.
    // Pointers read before this call belong to the previous scene, so read them again afterwards.
    void load_level(int level) {
        kravok::game_data::Instance(world()).level_no = level;
        world().scenes().load("1");
        world().run_frames(2);
    }

    game_starter* starter = nullptr;
    engine::GameObject* start_panel = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* info = nullptr;
};

TEST_F(GameStarter, MakesTheChosenFighterAndLevelAndTheInputThenWaitsFrozen) {
    prefs().set_int(pref::character_sel_1, 2);
    load_level(3);
    EXPECT_NE(world().find("Fighter2"), nullptr);
    EXPECT_EQ(world().find("Fighter1"), nullptr);
    ASSERT_NE(world().find("Level Three"), nullptr);
    EXPECT_EQ(world().find("Level Three")->transform().position(), engine::Vec3::zero());
    EXPECT_NE(world().find("InputManager"), nullptr);
    // A time scale of 0 is how the level waits behind the start panel; `start_the_game` sets it
    // back to 1.
    EXPECT_EQ(world().time().time_scale(), 0);
    EXPECT_TRUE(start_panel->active_self());
    EXPECT_FALSE(controls->active_self());
}

TEST_F(GameStarter, ALevelBeyondTheListPlaysTheHighestAndAFighterBeyondItTheFirst) {
    // Both choices are out of range but fall back differently: level 9 of 3 becomes the last
    // level, while fighter 7 of 2 becomes the first.
    prefs().set_int(pref::character_sel_1, 7);
    load_level(9);
    EXPECT_NE(world().find("Level Three"), nullptr);
    EXPECT_NE(world().find("Fighter1"), nullptr);
}

TEST_F(GameStarter, StartingTwiceStartsOnce) {
    load_level(1);
    starter->start_the_game();
    EXPECT_TRUE(starter->once_called);
    EXPECT_EQ(world().time().time_scale(), 1);
    EXPECT_FALSE(start_panel->active_self());
    EXPECT_TRUE(controls->active_self());

    // Time and controls are put into the state a start would undo. If the second call did
    // anything, the scale would be 1 and the controls visible again.
    world().time().set_time_scale(0);  // paused meanwhile, say
    controls->set_active(false);
    starter->start_the_game();
    EXPECT_EQ(world().time().time_scale(), 0);
    EXPECT_FALSE(controls->active_self());
}

TEST_F(GameStarter, TheInformationShowsOnceAnInstallOnTheFirstStartOfLevelOne) {
    struct Start {
        int level;
        bool shown;
        int stored;  // "info" afterwards
    };
    // Level 2 first: the panel waits for level 1; then once, and never again.
    for (const Start& s :
         {Start{2, false, 0}, Start{1, true, 1}, Start{1, false, 1}, Start{3, false, 1}}) {
        // The rows depend on their order, since each load sees what the earlier ones stored.
        // Reading with a fallback of -1 tells a stored 0 from a missing key, so the first row also
        // shows that a start on level 2 writes the 0.
        SCOPED_TRACE("level " + std::to_string(s.level));
        load_level(s.level);
        EXPECT_EQ(info->active_self(), s.shown);
        EXPECT_EQ(prefs().get_int(pref::info, -1), s.stored);
    }
}

TEST_F(GameStarter, AHouseAdOnlyAtTheSecondOfThreeLoads) {
    level_test::AdRequests house_ads;
    std::vector<int> after_each;
    for (int load = 0; load < 3; ++load) {
        load_level(1);
        // The count is cumulative: {0, 1, 1} means that the second load asked for an ad and the
        // first and third did not.
        after_each.push_back(house_ads.count);
    }
    EXPECT_EQ(after_each, (std::vector<int>{0, 1, 1}));
}

}  // namespace
