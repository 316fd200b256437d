// A label drawn over its own shadow (the same text, white and opaque over
// black and translucent, as the combo counter's and the menus' titles are)
// shares one rendered text between the two, and drawing both every frame
// allocates nothing, in the game's code or in SDL's software renderer.
#include <gtest/gtest.h>

#include <cstdint>

#include "harness/allocation_counter.h"
#include "platform/core/math/color.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace {

constexpr int kShadowWarmUpFrames = 5;
constexpr int kShadowCountedFrames = 60;

TEST(ShadowedLabel, DrawnEveryFrameAllocatesNothing) {
    if (!harness::library_allocations_counted()) GTEST_SKIP() << "malloc is not counted here";
    testing_support::TestWorld world;
    engine::DisplayOptions d;
    d.headless = true;
    d.draw_every_frame = true;
    d.width = 320;
    d.height = 180;
    auto& display = world.add_service<engine::Display>(d);
    ASSERT_TRUE(display.ok());
    world.add_service<engine::UiSystem>();
    engine::Canvas& canvas = engine::create_canvas(world);
    engine::Text& shadow = engine::create_label(world, canvas.transform(), "7 HITS", {0.5f, 0.5f},
                                                {3, -3}, {300, 80}, 40);
    shadow.color = engine::Color{0, 0, 0, 0.5f};
    engine::Text& label =
        engine::create_label(world, canvas.transform(), "7 HITS", {0.5f, 0.5f}, {}, {300, 80}, 40);
    label.color = engine::Color::white();

    world.run_frames(kShadowWarmUpFrames);
    const int renders = display.painter()->text_cache().renders();
    const std::uint64_t before = harness::allocations_so_far();
    const std::uint64_t library_before = harness::library_allocations_so_far();
    world.run_frames(kShadowCountedFrames);
    EXPECT_EQ(display.painter()->text_cache().renders(), renders) << "one text, rendered once";
    EXPECT_EQ(harness::allocations_so_far() - before, 0u);
    EXPECT_EQ(harness::library_allocations_so_far() - library_before, 0u)
        << "SDL's allocations in " << kShadowCountedFrames << " frames";
}

}  // namespace
