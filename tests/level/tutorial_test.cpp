// The first-run tutorial's steps, recorded in "tut".
#include "level/tutorial.h"

#include "level_fixture.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

// Walks the tutorial by calling its steps in order, and after each one compares the stored "tut"
// number with the hint on view. build() gives the component three hidden panels named "move",
// "fight" and "help", which are the words the tests look for.
class Tutorial : public level_test::LevelTest {
  protected:
    kravok::tutorial& build() {
        engine::World::ConstructionScope building(world());
        auto& t = world().create_object("tutorial").add_component<kravok::tutorial>();
        t.move_tut_panel = &panel("move");
        t.zoom_btn_panel = &panel("fight");
        t.shoot_tut_panel = &panel("help");
        return t;
    }
    // Joins the names of all active panels, so two hints up at once would read "movefight" and
    // fail a comparison with either name.
    std::string showing(kravok::tutorial& t) {
        std::string out;
        for (auto* p : {&t.move_tut_panel, &t.zoom_btn_panel, &t.shoot_tut_panel})
            if ((*p)->active_self()) out += (*p)->name();
        return out;
    }
};

TEST_F(Tutorial, AFreshInstallWalksThroughThreeHintsOnceAndForAll) {
    prefs().set_int(pref::tut, 0);
    kravok::tutorial& t = build();
    world().run_frames(1);
    EXPECT_EQ(showing(t), "move");
    // The first hint is recorded as soon as it appears, which is why a player who leaves at this
    // point does not see it again.
    EXPECT_EQ(prefs().get_int(pref::tut), 1);
    t.Zoom_tut();
    EXPECT_EQ(showing(t), "fight");
    EXPECT_EQ(prefs().get_int(pref::tut), 2);
    t.zoom_move_tut();
    EXPECT_EQ(showing(t), "help");
    EXPECT_EQ(prefs().get_int(pref::tut), 3);
    t.complete_tut();
    EXPECT_EQ(showing(t), "");
    // Completion goes from 3 straight to 5; no step here stores 4.
    EXPECT_EQ(prefs().get_int(pref::tut), 5);
    EXPECT_FALSE(t.game_object().active_self());
}

TEST_F(Tutorial, AnyLaterLevelSceneShowsNothingEvenAfterLeavingHalfWay) {
    for (int stored : {1, 2, 3, 5}) {
        SCOPED_TRACE(stored);
        prefs().set_int(pref::tut, stored);
        kravok::tutorial& t = build();
        world().run_frames(1);
        EXPECT_EQ(showing(t), "");
        EXPECT_EQ(prefs().get_int(pref::tut), stored);
    }
}

}  // namespace
