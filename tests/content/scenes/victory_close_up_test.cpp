// The victory close-up on the shipped level scene, drawn as a player sees
// it: while the view narrows over the three seconds before the result,
// the fighter's whole figure, raised hands and head and feet, stays in the
// frame, on a wide window and a 4:3 one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/state/game_manager.h"
#include "level/waving_anim.h"
#include "platform/render/renderers.h"
#include "progress/game_data.h"
#include "progress/scene_names.h"
#include "support/app_world.h"
#include "support/drawn_difference.h"

namespace {

using testing_support::AppWorld;

namespace victory_close_up_test {

using testing_support::PixelBox;

// The frame as it is, and again without the fighter, with time stopped in
// between: the pixels that differ are the fighter's.
PixelBox fighter_on_screen(AppWorld& app, engine::GameObject& fighter) {
    testing_support::TestWorld& world = app.world();
    const float scale = world.time().time_scale();
    world.time().set_time_scale(0);
    world.run_frames(1);
    const engine::Picture with = *app.last_frame();
    std::vector<engine::Renderer*> shown;
    for (engine::Renderer* r : fighter.get_components_in_children<engine::Renderer>())
        if (r->enabled()) shown.push_back(r);
    for (engine::Renderer* r : shown) r->set_enabled(false);
    world.run_frames(1);
    const engine::Picture without = *app.last_frame();
    for (engine::Renderer* r : shown) r->set_enabled(true);
    world.time().set_time_scale(scale);
    return testing_support::differing_pixels(with, without);
}

// The level's fight started past its walk-in and start panel, then won as
// the level controller sees a win: every wave out, no enemy left.
engine::GameObject* win_level(AppWorld& app, int level) {
    testing_support::TestWorld& world = app.world();
    kravok::game_data::Instance(world).level_no = level;
    if (!app.start_level_fight()) return nullptr;
    world.run_seconds(1);  // standing, out of the walk
    engine::GameObject* fighter = world.find_with_tag("Player");
    if (!fighter) return nullptr;
    auto* victory = fighter->get_component<kravok::waving_anim>();
    for (int i = 0; i < 10 && victory && !victory->win; ++i) {
        for (engine::GameObject* enemy : world.find_all_with_tag("Enemy")) world.destroy(enemy);
        kravok::GameManager::waves_completed = true;
        world.run_frames(1);
    }
    return victory && victory->win ? fighter : nullptr;
}

}  // namespace victory_close_up_test

using namespace victory_close_up_test;

TEST(VictoryCloseUp, TheWholeFigureStaysInFrameUpToTheResult) {
    struct Case {
        int level, width, height;
    } cases[] = {{2, 320, 180}, {5, 320, 180}, {21, 320, 180}, {2, 320, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " at " << c.width << "x" << c.height);
        AppWorld app(c.width, c.height);
        app.draw_every_frame();
        engine::GameObject* fighter = win_level(app, c.level);
        ASSERT_NE(fighter, nullptr) << "no victory";
        // The result comes three seconds after the win; the view is
        // narrowest just before it.
        float after = 0;
        for (float at : {1.0f, 2.0f, 2.9f}) {
            app.world().run_seconds(at - after);
            after = at;
            const PixelBox box = fighter_on_screen(app, *fighter);
            SCOPED_TRACE(testing::Message()
                         << at << " s into the victory: fighter at x " << box.left << ".."
                         << box.right << ", y " << box.top << ".." << box.bottom);
            ASSERT_LE(box.left, box.right) << "the fighter is not in view";
            EXPECT_GT(box.top, 0) << "hands or head cut off at the top";
            EXPECT_LT(box.bottom, c.height - 1) << "feet cut off at the bottom";
            EXPECT_GT(box.left, 0);
            EXPECT_LT(box.right, c.width - 1);
            // Still a close-up: the figure fills a good part of the view.
            if (at > 2) {
                EXPECT_GT(box.bottom - box.top, c.height / 2);
            }
        }
    }
}

}  // namespace
