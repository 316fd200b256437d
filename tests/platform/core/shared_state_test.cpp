#include "platform/core/shared_state.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

// A run-long static of the kind game code keeps, with its reset beside it.
int shared_state_test_value = 0;
const engine::SharedStateReset shared_state_test_reset([] { shared_state_test_value = 7; });

TEST(SharedState, TheResetGivesTheFirstValueAndRunsAgainWhenAWorldEnds) {
    EXPECT_EQ(shared_state_test_value, 7) << "the reset is the static's first value";
    {
        engine::World world;
        shared_state_test_value = 1;
        world.step(1.0f / 60);
        EXPECT_EQ(shared_state_test_value, 1) << "a world's frames leave the static alone";
    }
    EXPECT_EQ(shared_state_test_value, 7);
    shared_state_test_value = 2;
    engine::reset_shared_state();
    EXPECT_EQ(shared_state_test_value, 7);
}

}  // namespace
