// How bodies move: resting, written velocities, walls, kinematic bodies,
// gravity, frozen rotation and reproducible runs.
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

using engine::Vec3;
using physics_scene::add_box;
using physics_scene::add_ground;
using physics_scene::add_unit;
using testing_support::TestWorld;

// Checks how bodies move by running short scenes and comparing the poses and velocities after
// known numbers of steps. Each test builds its own world and adds the physics service before the
// objects. Expected distances are mostly velocity times kStep, which holds because kStep equals
// the world's fixed step. Velocities and forces are written to the Rigidbody, the step moves the
// body, and the result is read back from the transform. Exact comparison is used where nothing may
// change at all, and a tolerance where contacts or rounding play a part.
constexpr float kStep = 0.02f;

// One frame that runs exactly one physics step.
void step_once(TestWorld& world) {
    // A frame as long as the fixed step yields one step; a frame of 0.1 would yield five.
    world.step(kStep);
}

TEST(Rigidbody, DroppedCapsuleComesToRestStandingOnTheGround) {
    TestWorld world;
    physics_scene::physics_of(world);
    add_ground(world);
    auto& unit = add_unit(world, "unit", {0, 1.5f, 0});
    // The fall of 1.5 m takes about 0.55 s, which leaves more than two seconds for settling.
    world.run_seconds(3.0f);

    auto* body = unit.get_component<engine::Rigidbody>();
    EXPECT_NEAR(unit.transform().position().y, 0.0f, 0.02f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);

    // Standing still for five seconds: no jitter, no creeping, no tipping.
    Vec3 settled = unit.transform().position();
    // Starting values far outside the possible range, so that the first height read replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 250; ++i) {
        step_once(world);
        float y = unit.transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_LT(high - low, 1e-3f);
    EXPECT_NEAR(unit.transform().position().x, settled.x, 1e-4f);
    EXPECT_NEAR(unit.transform().position().z, settled.z, 1e-4f);
    // Exact, because add_unit freezes rotation and the contacts may not turn the unit even
    // slightly.
    EXPECT_EQ(unit.transform().rotation(), engine::Quat::identity());
}

TEST(Rigidbody, WrittenVelocityIsWhatTheBodyMovesWithInTheNextStep) {
    struct Case {
        Vec3 velocity;
        bool gravity;
    };
    const Case cases[] = {
        {{3, 0, 0}, false},
        {{-1.5f, 2, 0.25f}, false},
        {{0, 0, -7}, false},
        {{2, 5, 0}, true},  // gravity adds g × step to the velocity first
    };
    for (const Case& c : cases) {
        // A new world for each row, so bodies from earlier rows cannot collide with this one.
        TestWorld world;
        physics_scene::physics_of(world);
        auto& o = world.create_object("body");
        o.transform().set_position({1, 10, 2});
        auto& body = o.add_component<engine::Rigidbody>();
        body.set_use_gravity(c.gravity);
        o.add_component<engine::SphereCollider>();

        body.set_velocity(c.velocity);
        Vec3 before = o.transform().position();
        step_once(world);
        Vec3 v = c.velocity;
        // Gravity changes the velocity before the move: 5 - 0.1962 = 4.8038, so the body rises
        // about 0.0961. Moving with the old velocity would give 0.1, well outside the tolerance.
        if (c.gravity) v.y += -9.81f * kStep;
        Vec3 moved = o.transform().position() - before;
        EXPECT_NEAR(moved.x, v.x * kStep, 1e-5f);
        EXPECT_NEAR(moved.y, v.y * kStep, 1e-5f);
        EXPECT_NEAR(moved.z, v.z * kStep, 1e-5f);
        EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
    }
}

TEST(Rigidbody, VelocityWrittenBeforeTheBodyJoinsIsKept) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("late");
    // Switched off before the Rigidbody is added, so the body is not yet simulated when its
    // velocity is written. The component has to hold the value and hand it over on activation.
    o.set_active(false);
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    body.set_velocity({4, 0, 0});
    o.set_active(true);
    step_once(world);
    EXPECT_NEAR(o.transform().position().x, 4 * kStep, 1e-6f);
}

TEST(Rigidbody, NonFiniteVelocityOrForceIsRefusedAndLogged) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("body");
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    // A valid velocity comes first, so the end of the test can show that the refused writes left
    // it unchanged.
    body.set_velocity({1, 0, 0});
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body.set_velocity({nan, 0, 0});
    body.add_force({0, std::numeric_limits<float>::infinity(), 0});
    body.add_force({nan, 0, 0}, engine::ForceMode::Impulse);
    EXPECT_EQ(log.count(engine::LogLevel::Error,
                        "Rigidbody on 'body' ignored a velocity that is not finite"),
              1);
    // One message for each of the two forces, whatever their mode.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "ignored a force that is not finite"), 2);
    step_once(world);
    // One step at the original 1 m/s; a refused value that got through would give another
    // position.
    EXPECT_NEAR(o.transform().position().x, kStep, 1e-6f);
}

TEST(Rigidbody, UnitWalksOnTheGroundWithoutJitter) {
    TestWorld world;
    physics_scene::physics_of(world);
    add_ground(world);
    auto& unit = add_unit(world, "walker", {0, 0, 0});
    world.run_seconds(0.5f);  // settle
    // From here on the Walker writes the horizontal velocity in each fixed update, so friction can
    // slow the unit only within a step.
    auto& walker = unit.add_component<physics_scene::Walker>();
    walker.velocity = {3, 0, 0};
    world.run_seconds(0.2f);  // get going

    // Measured after the start-up time, so that getting going does not lower the average.
    float x0 = unit.transform().position().x;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 100; ++i) {
        step_once(world);
        float y = unit.transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // 100 steps of 0.02 s make 2 s, so walking at 3 m/s covers close to 6 m.
    float speed = (unit.transform().position().x - x0) / (100 * kStep);
    // Ground friction takes a little of each step's velocity, never much.
    EXPECT_GT(speed, 2.7f);
    EXPECT_LE(speed, 3.0f + 1e-3f);
    EXPECT_LT(high - low, 2e-3f);
    EXPECT_NEAR(unit.transform().position().z, 0.0f, 1e-3f);
}

TEST(Rigidbody, FrictionlessUnitWalksAtExactlyItsSpeed) {
    TestWorld world;
    physics_scene::physics_of(world);
    add_ground(world);
    auto& unit = add_unit(world, "walker", {0, 0, 0});
    // Only the capsule is changed; the ground keeps its own friction, so zero on one side has to
    // be enough.
    unit.get_component<engine::CapsuleCollider>()->set_friction(0);
    world.run_seconds(0.5f);
    unit.add_component<physics_scene::Walker>().velocity = {0, 0, 2};
    world.run_seconds(0.2f);
    float z0 = unit.transform().position().z;
    world.run_frames(50, kStep);
    // 50 steps at 2 m/s cover 2 m, and no loss to friction is allowed beyond the small tolerance.
    EXPECT_NEAR(unit.transform().position().z - z0, 2 * 50 * kStep, 1e-3f);
}

TEST(Rigidbody, WallStopsAUnitWalkingIntoIt) {
    TestWorld world;
    physics_scene::physics_of(world);
    add_ground(world);
    // Wall face at x = 2.
    add_box(world, "wall", {2.5f, 1.5f, 0}, {1, 3, 10});
    auto& unit = add_unit(world, "walker", {0, 0, 0});
    unit.add_component<physics_scene::Walker>().velocity = {5, 0, 0};
    // The wall is reached after about a third of a second, so the unit pushes against it for most
    // of the run. This would show slow sinking into the wall or climbing.
    world.run_seconds(3.0f);

    Vec3 p = unit.transform().position();
    EXPECT_NEAR(p.x, 2 - physics_scene::kUnitRadius, 0.02f);
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
    // The Walker writes 5 m/s again before each step, so a value near zero is what the contact
    // leaves of it.
    EXPECT_NEAR(unit.get_component<engine::Rigidbody>()->velocity().x, 0.0f, 0.2f);
}

TEST(Rigidbody, KinematicBodyIgnoresGravityVelocityAndForces) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("kinematic");
    o.transform().set_position({0, 5, 0});
    auto& body = o.add_component<engine::Rigidbody>();
    // Set before the velocity and force are written, so both arrive at a body that is already
    // kinematic.
    body.set_is_kinematic(true);
    o.add_component<engine::SphereCollider>();
    body.set_velocity({3, 0, 0});
    body.add_force({0, 100, 0});
    world.run_seconds(1.0f);
    // Exact: a kinematic body may not drift at all from gravity or from the writes above.
    EXPECT_EQ(o.transform().position(), Vec3(0, 5, 0));

    // It goes where it is put.
    o.transform().set_position({1, 5, 0});
    world.run_frames(3, kStep);
    EXPECT_EQ(o.transform().position(), Vec3(1, 5, 0));
}

TEST(Rigidbody, KinematicBodyPushesDynamicOnes) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& pusher = world.create_object("pusher");
    auto& kb = pusher.add_component<engine::Rigidbody>();
    kb.set_is_kinematic(true);
    pusher.add_component<engine::BoxCollider>();
    auto& ball = world.create_object("ball");
    ball.transform().set_position({1.6f, 0, 0});
    // There is no floor in this scene, so gravity would drop the ball out of the pusher's path.
    ball.add_component<engine::Rigidbody>().set_use_gravity(false);
    ball.add_component<engine::SphereCollider>();

    for (int i = 0; i < 25; ++i) {
        // The transform is moved before the step, so that the step sees the new pose and pushes
        // what is in the way.
        pusher.transform().translate({0.04f, 0, 0});
        step_once(world);
    }
    // The box's face goes from x = 0.5 to 1.5 in 25 moves of 0.04. The ball has a radius of 0.5,
    // so its centre must end beyond 2; it started at 1.6.
    EXPECT_GT(ball.transform().position().x, 2.0f);
}

TEST(Rigidbody, SwitchingToKinematicStopsTheBodyWhereItIs) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("faller");
    o.transform().set_position({0, 10, 0});
    auto& body = o.add_component<engine::Rigidbody>();
    o.add_component<engine::SphereCollider>();
    world.run_seconds(0.5f);
    float y = o.transform().position().y;
    EXPECT_LT(y, 10.0f);
    body.set_is_kinematic(true);
    world.run_seconds(0.5f);
    // Exact: the speed gained in the fall must not carry the body any further once it is
    // kinematic.
    EXPECT_EQ(o.transform().position().y, y);
    body.set_is_kinematic(false);
    world.run_seconds(0.5f);
    // Back to dynamic, it must fall again from the height where it was held.
    EXPECT_LT(o.transform().position().y, y);
}

TEST(Rigidbody, GravityCanBeSwitchedOffPerBodyAndChangedForTheWorld) {
    TestWorld world;
    auto& physics = physics_scene::physics_of(world);
    EXPECT_EQ(physics.gravity(), Vec3(0, -9.81f, 0));
    auto& floating = world.create_object("floating");
    floating.add_component<engine::Rigidbody>().set_use_gravity(false);
    auto& falling = world.create_object("falling");
    auto& falling_body = falling.add_component<engine::Rigidbody>();
    world.run_seconds(0.5f);
    EXPECT_EQ(floating.transform().position(), Vec3());
    // Half a second of free fall covers about 1.2 m.
    EXPECT_LT(falling.transform().position().y, -1.0f);

    physics.set_gravity({0, 0, 0});
    Vec3 v = falling_body.velocity();
    world.run_seconds(0.2f);
    // With no gravity and no contacts nothing may alter the velocity, so it is compared exactly.
    EXPECT_EQ(falling_body.velocity(), v);

    physics.set_gravity({2, 0, 0});
    step_once(world);
    // The earlier gravity acted along y alone, so x starts at zero and one step adds 2 × 0.02 =
    // 0.04.
    EXPECT_NEAR(falling_body.velocity().x, 2 * kStep, 1e-6f);
    EXPECT_EQ(floating.get_component<engine::Rigidbody>()->velocity(), Vec3());
}

TEST(Rigidbody, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        engine::ForceMode mode;
        Vec3 push;
        float mass;
        float expected_vx;  // after one step
    };
    // With a mass of 2, a force of 10 acts for one step: 10 / 2 × 0.02 = 0.1. An impulse is
    // divided by the mass but not spread over time, giving 5. A velocity change ignores the mass,
    // giving 10.
    const Case cases[] = {
        {engine::ForceMode::Force, {10, 0, 0}, 2, 10 / 2.0f * kStep},
        {engine::ForceMode::Impulse, {10, 0, 0}, 2, 5},
        {engine::ForceMode::VelocityChange, {10, 0, 0}, 2, 10},
    };
    for (const Case& c : cases) {
        TestWorld world;
        physics_scene::physics_of(world);
        auto& o = world.create_object("pushed");
        auto& body = o.add_component<engine::Rigidbody>();
        body.set_use_gravity(false);
        body.set_mass(c.mass);
        body.add_force(c.push, c.mode);
        step_once(world);
        EXPECT_NEAR(body.velocity().x, c.expected_vx, 1e-5f);
        // A force lasts one step only.
        step_once(world);
        // A force that was not cleared after its step would have doubled the first row to 0.2 by
        // now.
        EXPECT_NEAR(body.velocity().x, c.expected_vx, 1e-5f);
    }
}

TEST(Rigidbody, FrozenRotationKeepsAUnitUprightOnAnEdge) {
    // A capsule landing half over a ledge topples unless its rotation is
    // frozen (slowly at first: it rests on the ledge's sharp edge).
    for (bool frozen : {true, false}) {
        TestWorld world;
        physics_scene::physics_of(world);
        add_box(world, "ledge", {-1, -0.5f, 0}, {2, 1, 2});  // top face at y = 0, edge at x = 0
        // The unit's axis is 0.1 past the edge but its radius is 0.3, so it lands on the edge with
        // its centre of mass over the drop.
        auto& unit = add_unit(world, "unit", {0.1f, 0.5f, 0});
        // Overrides the frozen rotation that add_unit sets, so the same drop can be run both ways.
        unit.get_component<engine::Rigidbody>()->set_freeze_rotation(frozen);
        world.run_seconds(1.5f);
        float tilt = engine::angle_degrees(unit.transform().rotation(), engine::Quat::identity());
        if (frozen) {
            // Exactly zero: frozen means that no contact may turn the body at all.
            EXPECT_EQ(tilt, 0.0f);
        } else {
            EXPECT_GT(tilt, 10.0f);
        }
    }
}

TEST(Rigidbody, TeleportByGameCodeKeepsTheVelocity) {
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("body");
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    body.set_velocity({1, 0, 0});
    step_once(world);
    o.transform().set_position({10, 0, 0});
    step_once(world);
    // The step after the move starts from x = 10 and adds 1 × 0.02. A lost velocity would leave it
    // at 10.
    EXPECT_NEAR(o.transform().position().x, 10 + kStep, 1e-5f);
}

// The same scene and inputs give bit-identical poses.
std::vector<Vec3> run_pile(std::uint64_t seed) {
    TestWorld world(seed);
    physics_scene::physics_of(world);
    add_ground(world);
    add_box(world, "wall", {4, 1, 0}, {1, 2, 6});
    std::vector<engine::GameObject*> units;
    for (int i = 0; i < 12; ++i) {
        // Neighbours are 0.35 apart in x and 0.7 in height, less than a capsule's width and
        // height, so they start overlapping. Pushing them apart makes many contacts, where a
        // change in processing order would soon alter the poses.
        auto& u = add_unit(world, "unit", {-2.0f + 0.35f * i, 0.5f + 0.7f * i, 0.1f * (i % 3)});
        // Each unit heads for the wall, and neighbours drift to opposite sides in z, which keeps
        // them colliding.
        u.add_component<physics_scene::Walker>().velocity = {2, 0, 0.3f * ((i % 2) ? 1 : -1)};
        units.push_back(&u);
    }
    world.run_seconds(3.0f);
    std::vector<Vec3> out;
    for (auto* u : units) out.push_back(u->transform().position());
    return out;
}

TEST(Rigidbody, RunsAreReproducible) {
    auto first = run_pile(1);
    auto second = run_pile(1);
    // Asserted because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide small differences that grow over
        // longer runs.
        EXPECT_EQ(first[i], second[i]) << "unit " << i;
    }
}

TEST(Rigidbody, OneBulletStepPerFixedStep) {
    // A long frame runs several fixed steps; each moves the body once.
    TestWorld world;
    physics_scene::physics_of(world);
    auto& o = world.create_object("body");
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    body.set_velocity({1, 0, 0});
    world.step(0.1f);  // five fixed steps
    // The distance alone could also come from one long step of 0.1 s, so the number of steps is
    // checked as well.
    EXPECT_EQ(world.time().fixed_step_count(), 5u);
    EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-5f);

    // With time scaled to zero, frames still run but the body must stay where it is despite its
    // velocity.
    world.time().set_time_scale(0);
    world.run_frames(10);
    EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-5f);
}

}  // namespace
