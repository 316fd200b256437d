// Capsules against boxes: the direct closest points of a segment along a
// box axis, and the physics world using them (and Bullet's own algorithm
// for capsules at other angles) for contacts and queries.
#include "platform/physics/internal/capsule_box_contact.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

using engine::Vec3;
using testing_support::TestWorld;

TEST(CapsuleBoxContact, ClosestPointsOfASegmentAlongABoxAxis) {
    const btVector3 half(1, 0.5f, 2);
    struct Case {
        const char* what;
        btVector3 a, b;
        btVector3 normal;
        float distance;
        btVector3 first, second;  // the closest points on the box
    } cases[] = {
        {"standing above the top",
         {0.2f, 1, 0.3f},
         {0.2f, 2, 0.3f},
         {0, 1, 0},
         0.5f,
         {0.2f, 0.5f, 0.3f},
         {0.2f, 0.5f, 0.3f}},
        {"upside down above the top",
         {0.2f, 2, 0.3f},
         {0.2f, 1, 0.3f},
         {0, 1, 0},
         0.5f,
         {0.2f, 0.5f, 0.3f},
         {0.2f, 0.5f, 0.3f}},
        {"under the bottom",
         {0, -3, -1},
         {0, -1.5f, -1},
         {0, -1, 0},
         1.0f,
         {0, -0.5f, -1},
         {0, -0.5f, -1}},
        {"beside a side, level with part of it",
         {1.5f, -0.2f, 0},
         {1.5f, 0.8f, 0},
         {1, 0, 0},
         0.5f,
         {1, -0.2f, 0},
         {1, 0.5f, 0}},
        {"off an edge",
         {2, 1, 0},
         {2, 3, 0},
         {0.894427f, 0.447214f, 0},
         1.118034f,
         {1, 0.5f, 0},
         {1, 0.5f, 0}},
        {"sunk through the top",
         {0, 0.4f, 0},
         {0, 1.4f, 0},
         {0, 1, 0},
         -0.1f,
         {0, 0.5f, 0},
         {0, 0.5f, 0}},
        {"inside, near a side",
         {0.9f, -0.3f, 0},
         {0.9f, 0.3f, 0},
         {1, 0, 0},
         -0.1f,
         {1, -0.3f, 0},
         {1, 0.3f, 0}},
        {"a point above the top",
         {0, 1, 0},
         {0, 1, 0},
         {0, 1, 0},
         0.5f,
         {0, 0.5f, 0},
         {0, 0.5f, 0}},
        {"lying along x over the top's edge",
         {0.5f, 0.7f, 0},
         {1.5f, 0.7f, 0},
         {0, 1, 0},
         0.2f,
         {0.5f, 0.5f, 0},
         {1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        engine::SegmentBoxContact got;
        ASSERT_TRUE(engine::axis_segment_box_contact(c.a, c.b, half, got)) << c.what;
        EXPECT_NEAR(got.distance, c.distance, 1e-5f) << c.what;
        EXPECT_LT((got.normal - c.normal).length(), 1e-5f) << c.what;
        const btVector3 second = got.points == 2 ? got.on_box[1] : got.on_box[0];
        EXPECT_LT((got.on_box[0] - c.first).length(), 1e-5f) << c.what;
        EXPECT_LT((second - c.second).length(), 1e-5f) << c.what;
    }
    engine::SegmentBoxContact unused;
    EXPECT_FALSE(engine::axis_segment_box_contact({0, 1, 0}, {0.5f, 2, 0}, half, unused))
        << "a leaning segment is left to Bullet";
}

// A capsule of a unit's size, free to turn, dropped leaning onto the
// ground: the leaning contact is Bullet's, and it must still hold it up.
TEST(CapsuleBoxContact, LeaningCapsuleLandsOnTheGroundToo) {
    TestWorld world;
    physics_scene::physics_of(world);
    physics_scene::add_ground(world);
    auto& unit = physics_scene::add_unit(world, "unit", {0, 1, 0});
    unit.get_component<engine::Rigidbody>()->set_freeze_rotation(false);
    unit.transform().set_rotation(engine::Quat::euler(0, 0, 40));
    world.run_seconds(3);
    EXPECT_GT(unit.transform().position().y, -0.05f);
    EXPECT_LT(unit.transform().position().y, 1.0f);
}

// Queries meet the pair both ways round: a capsule probe finds a box, a box
// probe finds a unit's capsule, each by its face and not a hair beyond.
TEST(CapsuleBoxContact, ProbesFindTheOtherShapeByItsFace) {
    TestWorld world;
    engine::Physics& physics = physics_scene::physics_of(world);
    physics_scene::add_box(world, "crate", {0, 0.5f, 0}, {1, 1, 1});
    physics_scene::add_unit(world, "unit", {5, 0, 0});
    world.step(0.02f);
    const float r = 0.25f;
    // Upright over the crate's top (y = 1), its lowest point at 1 - 0.01 and 1 + 0.01.
    EXPECT_TRUE(physics.check_capsule({0.3f, 1.5f, 0.3f}, {0.3f, 1 + r - 0.01f, 0.3f}, r));
    EXPECT_FALSE(physics.check_capsule({0.3f, 1.5f, 0.3f}, {0.3f, 1 + r + 0.01f, 0.3f}, r));
    // Beside its +x face (x = 0.5).
    EXPECT_TRUE(physics.check_capsule({0.5f + r - 0.01f, 0.2f, 0}, {0.5f + r - 0.01f, 0.8f, 0}, r));
    EXPECT_FALSE(
        physics.check_capsule({0.5f + r + 0.01f, 0.2f, 0}, {0.5f + r + 0.01f, 0.8f, 0}, r));
    // A box reaching to 1 cm from the unit's side (its capsule spans x 4.7..5.3) and 1 cm into it.
    EXPECT_TRUE(physics.overlap_box({4.2f, 0.9f, 0}, {0.51f, 0.2f, 0.2f}).size() == 1);
    EXPECT_TRUE(physics.overlap_box({4.2f, 0.9f, 0}, {0.49f, 0.2f, 0.2f}).empty());
}

// A sphere is a capsule of no length: probes find a box by a face and by
// its sharp corner, not a hair beyond, and a ball dropped on a box, turned
// about y, comes to rest on its top.
TEST(CapsuleBoxContact, SpheresMeetBoxesAsCapsulesOfNoLength) {
    TestWorld world;
    engine::Physics& physics = physics_scene::physics_of(world);
    physics_scene::add_box(world, "crate", {0, 0.5f, 0}, {1, 1, 1});
    engine::GameObject& turned = physics_scene::add_box(world, "turned", {10, 0.5f, 0}, {2, 1, 2});
    turned.transform().set_rotation(engine::Quat::euler({0, 30, 0}));
    world.step(0.02f);
    const float r = 0.25f;
    EXPECT_TRUE(physics.check_sphere({0.1f, 1 + r - 0.01f, 0.2f}, r));
    EXPECT_FALSE(physics.check_sphere({0.1f, 1 + r + 0.01f, 0.2f}, r));
    EXPECT_TRUE(physics.check_sphere({-0.5f - r + 0.01f, 0.5f, 0}, r));
    EXPECT_FALSE(physics.check_sphere({-0.5f - r - 0.01f, 0.5f, 0}, r));
    // Off the top corner (0.5, 1, 0.5), along its diagonal.
    const Vec3 corner{0.5f, 1, 0.5f};
    const Vec3 out = Vec3{1, 1, 1}.normalized();
    EXPECT_TRUE(physics.check_sphere(corner + out * (r - 0.01f), r));
    EXPECT_FALSE(physics.check_sphere(corner + out * (r + 0.01f), r));
    EXPECT_EQ(physics.overlap_sphere({0.1f, 1 + r - 0.01f, 0.2f}, r).size(), 1u);

    engine::GameObject& ball = world.create_object("ball");
    ball.transform().set_position({10.3f, 2, 0.2f});
    ball.add_component<engine::Rigidbody>();
    ball.add_component<engine::SphereCollider>().set_radius(r);
    for (int i = 0; i < 150; ++i) world.step(0.02f);
    EXPECT_NEAR(ball.transform().position().y, 1 + r, 0.02f);
}

}  // namespace
