/*
 * Checks how a mover follows a straight path of three points, by comparing its x with the distance
 * covered after a timed run. Both tests take their movers from one builder, which fixes the path
 * and speed and leaves the end behaviour and the head start to the caller.
 */
#include "effects/waypoint_mover.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using engine::Vec3;

kravok::WaypointMover& make_mover(testing_support::TestWorld& world, bool wrap, float head_start) {
    auto& mover = world.create_object("car").add_component<kravok::WaypointMover>();
    // The path runs from x 10 down to x -10, 20 units in all, so before the end x is 10 minus the
    // distance travelled.
    mover.waypoints = {{10, 0, -6}, {0, 0, -6}, {-10, 0, -6}};
    mover.speed = 6;
    mover.wrap = wrap;
    mover.headStart = head_start;
    return mover;
}

TEST(WaypointMover, AWrappingMoverLeavesAtTheEndAndComesBackAtTheStart) {
    testing_support::TestWorld world;
    auto& car = make_mover(world, true, 0);
    world.run_seconds(2.0f);
    EXPECT_NEAR(car.transform().position().x, 10 - 12, 0.2f);
    EXPECT_LT(car.transform().forward().x, -0.99f) << "facing where it goes";
    world.run_seconds(2.0f);  // 24 units: past the end (20), 4 from the start again
    EXPECT_NEAR(car.transform().position().x, 10 - 4, 0.2f);
}

TEST(WaypointMover, AFerryTurnsBackAndAHeadStartSpreadsARow) {
    testing_support::TestWorld world;
    auto& ferry = make_mover(world, false, 0);
    auto& later = make_mover(world, true, 15);
    world.run_frames(1);
    // The head start counts as distance already covered: 15 units put the car at x -5 after one
    // frame.
    EXPECT_NEAR(later.transform().position().x, 10 - 15, 0.2f);
    world.run_seconds(4.0f);  // 24 units: to the far end (20) and 4 back
    EXPECT_NEAR(ferry.transform().position().x, -10 + 4, 0.2f);
    EXPECT_GT(ferry.transform().forward().x, 0.99f);
}

}  // namespace
