// A unit that turns (as every fighter and enemy does while it fights) keeps
// its physics body: the scale read back from a turned object is off by
// float noise (0.99999994), and that is no new shape. Each rebuild would
// make a new Bullet shape and broadphase entry, allocating in the frame.
#include <gtest/gtest.h>

#include <cstdint>

#include "harness/allocation_counter.h"
#include "platform/core/math/quat.h"
#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

constexpr int kTurningSteps = 360;
constexpr float kDegreesAStep = 7;

TEST(TurningUnit, KeepsItsBodyAndAllocatesNothing) {
    testing_support::TestWorld world;
    engine::Physics& physics = physics_scene::physics_of(world);
    physics_scene::add_ground(world);
    engine::GameObject& unit = physics_scene::add_unit(world, "unit", {0, 0, 0});
    auto turn = [&](int step) {
        unit.transform().set_rotation(engine::Quat::euler({0, kDegreesAStep * step, 0}));
        world.step(0.02f);
    };
    for (int i = 0; i < kTurningSteps; ++i) turn(i);  // settled on the ground, contacts made

    const std::uint64_t before = harness::allocations_so_far();
    const std::uint64_t library_before = harness::library_allocations_so_far();
    for (int i = 0; i < kTurningSteps; ++i) turn(i);
    EXPECT_EQ(harness::allocations_so_far() - before, 0u);
    EXPECT_EQ(harness::library_allocations_so_far() - library_before, 0u);
    EXPECT_EQ(physics.overlap_sphere({0, 1, 0}, 0.1f).size(), 1u) << "the unit is still there";
}

}  // namespace
