// The walk-in: the chosen model walks to the path's first point and the
// level starts 4 s later; skip starts it at once.
#include "level/player_entry.h"

#include "level/class_of_trans.h"
#include "level/state/entry_character.h"
#include "level_fixture.h"
#include "progress/preference_keys.h"

namespace {

using kravok::entry_character;

// Plays the walk-in on world time, with two models waiting at x = 6. build() lays the path on an
// object tagged "entry_pos", hides the game starter and the fighting camera, and leaves the
// entry's own panel and camera showing. The end of the entry swaps these over, and level_started()
// looks for the complete swap. A test that wants a model other than the first stores its number
// before calling build().
class PlayerEntry : public level_test::LevelTest {
  protected:
    void build(std::vector<engine::Vec3> path) {
        engine::World::ConstructionScope building(world());
        engine::GameObject& points = world().create_object("entry_pos");
        points.set_tag("entry_pos");
        points.add_component<kravok::class_of_trans>().trasn = std::move(path);
        starter = &panel("game starter");
        camera = &panel("fighting camera");
        entry_panel = &world().create_object("entry panel");
        entry_camera = &world().create_object("entry camera");
        auto& entry = world().create_object("entry").add_component<entry_character>();
        // Slot 0 stays empty so that model n sits at index n, matching the stored character
        // numbers, which count from 1.
        entry.characters.emplace_back();
        for (int n = 1; n <= 2; ++n) {
            engine::GameObject& model = world().create_object("model " + std::to_string(n));
            // 6 units from the first path point at speed 3 makes a walk of 2 seconds, the figure
            // the timings in the tests are built on.
            model.transform().set_position({6, 0, 0});
            auto& walk = model.add_component<kravok::player_entry>();
            walk.speed = 3;
            walk.game_starter = starter;
            walk.game_cam = camera;
            walk.entry_panel = entry_panel;
            walk.obj_to_dis = {entry_camera};
            entry.characters.emplace_back(&model);
        }
        character = &entry;
    }
    engine::GameObject& model(int n) { return *character->characters[n].get(); }
    // All five conditions must hold together, so a hand-over that is only half done counts as not
    // started.
    bool level_started() const {
        return starter->active_self() && camera->active_self() && !entry_panel->active_self() &&
               !entry_camera->active_self() && !entry_character::is_entry;
    }

    entry_character* character = nullptr;
    engine::GameObject* starter = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* entry_panel = nullptr;
    engine::GameObject* entry_camera = nullptr;
};

TEST_F(PlayerEntry, TheChosenModelWalksInAndTheLevelStartsFourSecondsAfterItArrives) {
    prefs().set_int(kravok::pref::character_sel_1, 2);
    // Only the first point is walked to; the second waits for an animation event.
    build({{0, 0, 0}, {-5, 0, 0}});
    world().run_frames(1);
    EXPECT_TRUE(entry_character::is_entry);
    EXPECT_FALSE(model(1).active_self());
    ASSERT_TRUE(model(2).active_self());
    world().run_seconds(0.55f);
    EXPECT_FLOAT_EQ(model(2).transform().position().x, 6);  // the 0.6 s start
    world().run_seconds(1.0f);
    EXPECT_LT(model(2).transform().position().x, 6);

    // 6 units at 3 a second: there after about 2.6 s in all.
    world().run_seconds(1.3f);
    EXPECT_NEAR(model(2).transform().position().x, 0, 0.2f);
    EXPECT_FALSE(level_started());
    // By now 2.85 s have run and the model arrived at about 2.6, so the start is due near 6.6.
    // This wait ends at 6.45, just short of it, and the next one at 6.95, just past it.
    world().run_seconds(3.6f);
    EXPECT_FALSE(level_started());
    world().run_seconds(0.5f);
    EXPECT_TRUE(level_started());
    EXPECT_FALSE(model(2).active_self());
    EXPECT_GT(model(2).transform().position().x, -1);  // it never took the second point
}

TEST_F(PlayerEntry, SkippingStartsTheLevelAtOnce) {
    build({{0, 0, 0}});
    // One second in, the model has been walking for only about 0.4 s, so the skip comes in
    // mid-walk.
    world().run_seconds(1.0f);
    ASSERT_TRUE(entry_character::is_entry);
    character->skip();
    EXPECT_TRUE(level_started());
    EXPECT_FALSE(model(1).active_self());
    // This carries the clock to 7 s, beyond the 6.6 or so at which the unskipped walk would have
    // started the level.
    world().run_seconds(6);  // the walk's own end does not come again
    EXPECT_TRUE(level_started());
}

TEST_F(PlayerEntry, WithoutAPathTheLevelStillStarts) {
    build({});
    // An empty path has no arrival to wait for, so two frames must do and the 4 s delay does not
    // apply.
    world().run_frames(2);
    EXPECT_TRUE(level_started());
}

}  // namespace
