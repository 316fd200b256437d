// Steady frames of the shipped scenes find their components without
// testing components for a type: per-frame code reads the component
// registry or keeps what it found in start. (Scans by type were a third of
// a frame once.) Counted, not timed. A frame is steady when neither it nor
// the frame before made, enabled, disabled or destroyed anything: a blow's
// spark is made with lookups of its own, and caches keyed on the world's
// structure are made again once after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "content/scenes/arena_scene.h"
#include "platform/core/component.h"
#include "platform/input/input.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

using testing_support::AppWorld;

struct SteadyScene {
    const char* name;
    std::string_view scene;
};

class SteadyFrames : public ::testing::TestWithParam<SteadyScene> {
  protected:
    AppWorld app;
};

// The fighter stands: in the arena the dummy waits, in the level the
// enemies come and fight him; the menu idles with its fighter on show.
TEST_P(SteadyFrames, TestNoComponentForItsType) {
    app.draw_every_frame();  // the drawing's lookups count too
    app.load(GetParam().scene);
    app.world().run_frames(2);
    ASSERT_EQ(app.world().scenes().active_name(), GetParam().scene);
    if (GetParam().scene == kravok::scene::level) {
        // Past the walk-in, the first level's information and the start panel.
        for (int i = 0; i < 8 && app.world().time().time_scale() == 0; ++i) {
            app.script().tap(engine::Key::Return);
            app.world().run_frames(3);
        }
        ASSERT_GT(app.world().time().time_scale(), 0);
    }
    app.world().run_frames(120);

    int steady = 0;
    std::uint64_t tests_in_steady_frames = 0;
    std::uint64_t version = app.world().structure_version();
    bool changed_before = true;
    for (int i = 0; i < 240; ++i) {
        const std::uint64_t tests = engine::type_tests_so_far();
        app.world().run_frames(1);
        const bool changed = app.world().structure_version() != version;
        version = app.world().structure_version();
        if (!changed && !changed_before) {
            ++steady;
            tests_in_steady_frames += engine::type_tests_so_far() - tests;
        }
        changed_before = changed;
    }
    EXPECT_GT(steady, 60) << "too few steady frames to tell";
    EXPECT_EQ(tests_in_steady_frames, 0u) << "in " << steady << " steady frames";
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, SteadyFrames,
                         ::testing::Values(SteadyScene{"arena", content::kArenaScene},
                                           SteadyScene{"main_menu", kravok::scene::main_menu},
                                           SteadyScene{"level", kravok::scene::level}),
                         [](const auto& scene) { return std::string(scene.param.name); });

// The count is there to be read: a lookup by type adds to it.
struct CountedProbe : engine::Component {};

TEST(TypeTests, ALookupByTypeIsCounted) {
    testing_support::TestWorld world;
    engine::GameObject& o = world.create_object("probe");
    o.add_component<CountedProbe>();
    const std::uint64_t before = engine::type_tests_so_far();
    EXPECT_NE(o.get_component<CountedProbe>(), nullptr);
    EXPECT_GT(engine::type_tests_so_far(), before);
}

}  // namespace
