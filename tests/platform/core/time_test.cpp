// The frame's clocks under extreme settings: however large the time scale
// or small the fixed step, a frame ends, and scaled time moves at most the
// longest step a frame may take.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using engine::Time;

TEST(FrameClocks, AHugeTimeScaleSpeedsTheGameUpWithoutFreezingIt) {
    for (float scale : {1e5f, 1e9f, 3.4e38f}) {
        testing_support::TestWorld world;
        world.time().set_time_scale(scale);
        world.run_frames(3);
        EXPECT_LE(world.time().delta_time(), world.time().maximum_delta_time()) << scale;
        EXPECT_LE(world.time().fixed_step_count(), 3u * Time::kMaxFixedStepsPerFrame) << scale;
        EXPECT_GT(world.time().fixed_step_count(), 3u) << scale;  // it does run faster
    }
}

TEST(FrameClocks, ATinyFixedStepKeepsToTheStepBudgetAndTheClockCatchesUp) {
    testing_support::TestWorld world;
    world.time().set_fixed_delta_time(1e-7f);
    world.run_frames(2);
    EXPECT_EQ(world.time().fixed_step_count(), 2u * Time::kMaxFixedStepsPerFrame);
    // The steps it let go are gone, not owed: the next frame starts level.
    world.time().set_fixed_delta_time(0.02f);
    world.run_frames(1);
    EXPECT_LE(world.time().fixed_step_count(), 2u * Time::kMaxFixedStepsPerFrame + 1);
}

TEST(FrameClocks, AnOrdinaryFrameIsUntouched) {
    testing_support::TestWorld world;
    world.time().set_time_scale(2);
    world.run_frames(60);  // two seconds of scaled time in 0.02 s steps
    EXPECT_NEAR(world.time().time(), 2.0f, 1e-3f);
    EXPECT_NEAR(static_cast<double>(world.time().fixed_step_count()), 100.0, 1.0);
}

}  // namespace
