// Steady frames of the shipped scenes allocate nothing: the training
// arena's fight with extra enemies (the fighter striking, so sounds,
// sparks, flashes, contacts and knock-downs happen), the main menu, and
// the first level with its enemies coming and fighting the fighter (who
// stands, so the wave is not cleared and the level stays). Every frame is
// drawn through the offscreen display, as a player sees them. After a
// warm-up (pools and buffers grow to what the fight needs) the frames are
// counted, not timed: each allocation there is a frame's cost a long
// fight pays again and again. Every frame counts, also those in which a
// text changes (the level's clock each second, the combo count at each
// blow, the menu's house tiles' names).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/platform_services.h"
#include "content/game_content.h"
#include "content/scenes/arena_scene.h"
#include "harness/allocation_counter.h"
#include "harness/scripted_fight.h"
#include "platform/input/input.h"
#include "platform/prefs/temp_folder.h"
#include "platform/render/display.h"
#include "progress/scene_names.h"
#include "support/test_world.h"

// On while the counted frames run: a debugger stops in the counter only
// there (break allocate if g_counting_frames).
bool g_counting_frames = false;

namespace {

using engine::Key;
using testing_support::TestWorld;

constexpr int kWarmUpFrames = 400;
// A fight takes longer to have shown every kind of blow, spark and text:
// the arena's fighter walks up to his first enemies, the level's enemies
// walk in.
constexpr int kFightWarmUpFrames = 900;
constexpr int kCountedFrames = 300;
constexpr int kStrikerPushFrames = 24;

// The program's own services as `kravok --headless --offline` installs
// them, every frame drawn (none kept: keeping is a test's copy, not the
// game's). Offline, as the benchmarks run: the menu's house tiles, which
// need the network, turn every 3 s and the text cache lets a name go
// after 2 s, so each turn draws its name again.
class GameWorld {
  public:
    GameWorld() {
        world_ = std::make_unique<TestWorld>(engine::WorldOptions{5, {{}, folder_.path(), {}}});
        app::CommandLine options;
        options.headless = true;
        options.offline = true;
        options.data_dir = folder_.path().string();
        options.window_width = 320;
        options.window_height = 180;
        app::install_services(*world_, options);
        if (auto* display = world_->service<engine::Display>()) {
            display->set_keep_frames(false);
            display->set_draw_every_frame(true);
        }
        content::register_game(*world_);
    }
    TestWorld& world() { return *world_; }
    engine::ScriptedInput& script() { return world_->service<engine::Input>()->script(); }

  private:
    testing_support::TempFolder folder_;  // outlives the world and its store
    std::unique_ptr<TestWorld> world_;
};

struct SteadyScene {
    const char* name;
    std::string_view scene;
    int extra_enemies;
    bool striking;
};

class SteadyAllocations : public ::testing::TestWithParam<SteadyScene> {
  protected:
    GameWorld app;
};

TEST_P(SteadyAllocations, TestNoAllocationInSteadyFrames) {
    const SteadyScene& c = GetParam();
    app.world().scenes().load(c.scene);
    app.world().run_frames(2);
    ASSERT_EQ(app.world().scenes().active_name(), c.scene);
    if (c.scene == kravok::scene::level) {
        // The level is built in steps behind its loading screen.
        for (int i = 0; i < 2000 && !app.world().find_with_tag("Player"); ++i)
            app.world().run_frames(1);
        ASSERT_NE(app.world().find_with_tag("Player"), nullptr) << "the level never started";
        // Past the walk-in, the first level's information and the start panel.
        for (int i = 0; i < 8 && app.world().time().time_scale() == 0; ++i) {
            app.script().tap(Key::Return);
            app.world().run_frames(3);
        }
        ASSERT_GT(app.world().time().time_scale(), 0);
    }
    harness::make_invulnerable(app.world().find_with_tag("Player"));
    harness::add_enemies(app.world(), c.extra_enemies);

    // Pushes of 0.4 s: he walks up to the nearest enemy and faces it.
    harness::FightDriver striker(app.world(), kStrikerPushFrames);
    int frame = 0;
    const int warm_up = c.scene == kravok::scene::main_menu ? kWarmUpFrames : kFightWarmUpFrames;
    for (; frame < warm_up; ++frame) {
        if (c.striking) striker.drive();
        app.world().run_frames(1);
    }
    g_counting_frames = true;
    std::uint64_t total = 0;
    std::ostringstream frames_that_allocated;
    for (int counted = 0; counted < kCountedFrames; ++counted, ++frame) {
        if (c.striking) striker.drive();
        const std::uint64_t before = harness::allocations_so_far();
        app.world().run_frames(1);
        const std::uint64_t made = harness::allocations_so_far() - before;
        if (made > 0 && total < 40) frames_that_allocated << " frame " << frame << ": " << made;
        total += made;
    }
    g_counting_frames = false;
    EXPECT_EQ(total, 0u) << "allocations in " << kCountedFrames
                         << " frames:" << frames_that_allocated.str();
    EXPECT_EQ(app.world().scenes().active_name(), c.scene) << "the scene must still be on";
}

INSTANTIATE_TEST_SUITE_P(
    ShippedScenes, SteadyAllocations,
    ::testing::Values(SteadyScene{"arena_fight", content::kArenaScene, 4, true},
                      SteadyScene{"main_menu", kravok::scene::main_menu, 0, false},
                      SteadyScene{"level", kravok::scene::level, 0, false}),
    [](const auto& scene) { return std::string(scene.param.name); });

// The count is there to be read: an allocation adds to it.
int* volatile g_kept = nullptr;  // escapes, so the compiler keeps the allocation

TEST(AllocationCounter, CountsAnAllocation) {
    const std::uint64_t before = harness::allocations_so_far();
    g_kept = new int(7);
    EXPECT_GT(harness::allocations_so_far(), before);
    delete g_kept;
}

}  // namespace
