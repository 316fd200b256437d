// Transforms and the rotation maths they stand on.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;
using testing_support::TestWorld;

// Compares each component on its own with an absolute tolerance, not by the distance between the
// points.
void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0},  {30, 0, 0},    {0, 90, 0},
                          {0, 0, 45}, {10, 200, 30}, {80, 10, 350}};
    for (Vec3 e : cases) {
        Quat q = Quat::euler(e);
        // The rotations are compared, not the angles, because different angles can describe the
        // same turn: 350 degrees may come back as -10.
        Quat back = Quat::euler(q.euler_angles());
        EXPECT_LT(engine::angle_degrees(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Rotation, YawTurnsForwardTowardsRight) {
    // A quarter turn about y takes +z to +x (the content's left-handed axes).
    expect_near(Quat::euler(0, 90, 0).forward(), {1, 0, 0});
    expect_near(Quat::euler(0, 180, 0).forward(), {0, 0, -1});
    expect_near(Quat::look_rotation({-1, 0, 0}).forward(), {-1, 0, 0});
    expect_near(Quat::look_rotation({0, 0, -1}).up(), {0, 1, 0});
}

TEST(Rotation, RotateTowardsLimitsTheTurn) {
    Quat from = Quat::identity();
    Quat to = Quat::euler(0, 90, 0);
    // Here the limit is in degrees: 30 of the 90 are turned.
    EXPECT_NEAR(engine::angle_degrees(from, engine::rotate_towards(from, to, 30)), 30, 1e-3);
    // A limit beyond the remaining 90 degrees gives the target itself, without overshooting.
    EXPECT_EQ(engine::rotate_towards(from, to, 120), to);

    // Vectors: 15 rad/s for one frame turns forward by at most 0.25 rad.
    Vec3 v = engine::rotate_towards({0, 0, 1}, {1, 0, 0}, 0.25f, 0);
    // Normalizing keeps the dot product within what acos accepts, apart from rounding, and leaves
    // only the direction to be checked.
    EXPECT_NEAR(std::acos(engine::dot(v.normalized(), {0, 0, 1})), 0.25f, 1e-4);
    // Opposite directions still turn (about up).
    Vec3 w = engine::rotate_towards({0, 0, 1}, {0, 0, -1}, 0.5f, 0);
    // Opposite vectors have a zero cross product and so give no turning axis. Turning about up
    // keeps y at 0, and the length must stay 1.
    EXPECT_NEAR(w.y, 0, 1e-5);
    EXPECT_NEAR(w.length(), 1, 1e-5);
    expect_near(engine::move_towards(Vec3{0, 0, 0}, Vec3{10, 0, 0}, 3), {3, 0, 0});
    // Only 1 unit is left, less than the allowed 3, so the move stops at the target.
    expect_near(engine::move_towards(Vec3{0, 0, 0}, Vec3{1, 0, 0}, 3), {1, 0, 0});
}

TEST(TransformTest, ChildrenFollowTheirParentsPose) {
    TestWorld world;
    auto& parent = world.create_object("parent");
    auto& child = world.create_object("child", &parent.transform());
    child.transform().set_local_position({0, 0, 2});
    parent.transform().set_position({1, 0, 0});
    parent.transform().set_rotation(Quat::euler(0, 90, 0));
    parent.transform().set_local_scale({2, 2, 2});
    // The parent's scale makes the offset (0, 0, 2) into (0, 0, 4), its quarter turn makes that
    // (4, 0, 0), and its position adds 1 to x.
    expect_near(child.transform().position(), {1 + 4, 0, 0});
    expect_near(child.transform().forward(), {1, 0, 0});

    // Setting the world pose of a child under a turned, scaled parent.
    child.transform().set_position({1, 0, -2});
    expect_near(child.transform().position(), {1, 0, -2});
    // The same steps undone: less the parent's position it is (0, 0, -2), turned back (2, 0, 0),
    // and divided by the scale of 2 (1, 0, 0).
    expect_near(child.transform().local_position(), {1, 0, 0});
    // This sets the world rotation, so the parent's quarter turn has to be cancelled in the
    // child's local one.
    child.transform().set_rotation(Quat::identity());
    expect_near(child.transform().forward(), {0, 0, 1});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    TestWorld world;
    auto& a = world.create_object("a");
    auto& b = world.create_object("b");
    a.transform().set_position({5, 0, 0});
    b.transform().set_position({0, 3, 0});
    // Without a second argument the world pose is kept, so the local position becomes (0, 3, 0) -
    // (5, 0, 0).
    b.transform().set_parent(&a.transform());
    expect_near(b.transform().position(), {0, 3, 0});
    expect_near(b.transform().local_position(), {-5, 3, 0});
    // With false the local position is kept instead, and without a parent (-5, 3, 0) becomes the
    // world position.
    b.transform().set_parent(nullptr, false);
    expect_near(b.transform().position(), {-5, 3, 0});
}

TEST(TransformTest, VersionGrowsWhenAnAncestorMoves) {
    TestWorld world;
    auto& a = world.create_object("a");
    auto& b = world.create_object("b", &a.transform());
    (void)b.transform().position();
    auto before = b.transform().version();
    a.transform().set_position({1, 0, 0});
    // b itself was not written to; its version differs because its parent moved. Anything that
    // caches b's world pose can rely on this number alone.
    EXPECT_NE(b.transform().version(), before);
    before = b.transform().version();
    (void)b.transform().position();
    EXPECT_EQ(b.transform().version(), before);  // reading changes nothing
}

TEST(TransformTest, CyclesAreRefused) {
    TestWorld world;
    engine::LogCapture logs;
    auto& a = world.create_object("a");
    auto& b = world.create_object("b", &a.transform());
    // b is already a child of a, so this would close a loop. The call leaves a without a parent
    // and logs one error.
    a.transform().set_parent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(logs.count(engine::LogLevel::Error, "cannot parent"), 1);
}

TEST(ViewVolume, BoxTestAgainstPlanes) {
    // A box-shaped volume: -1 <= x <= 1 and so on.
    engine::ViewVolume planes = {engine::Plane{{1, 0, 0}, 1}, engine::Plane{{-1, 0, 0}, 1},
                                 engine::Plane{{0, 1, 0}, 1}, engine::Plane{{0, -1, 0}, 1},
                                 engine::Plane{{0, 0, 1}, 1}, engine::Plane{{0, 0, -1}, 1}};
    // Each plane holds a normal and a distance, and a point is inside when dot(normal, point) +
    // distance is not negative: normal (1, 0, 0) with 1 means x >= -1.
    EXPECT_TRUE(engine::test_planes_aabb(planes, {{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_TRUE(
        engine::test_planes_aabb(planes, {{1.05f, 0, 0}, {0.1f, 0.1f, 0.1f}}));  // partly in
    // Even reaching 0.1 back towards the volume, the box ends at x = 1.1, wholly outside the plane
    // at x = 1.
    EXPECT_FALSE(engine::test_planes_aabb(planes, {{1.2f, 0, 0}, {0.1f, 0.1f, 0.1f}}));
}

}  // namespace

namespace {

// Caches keyed on the world's structure (the UI's lists) stay good when a
// child is put where it already is, as a ring kept over its button is
// every frame; a real move still counts.
TEST(TransformTest, MovingAChildToTheIndexItHasChangesNoStructure) {
    TestWorld world;
    auto& parent = world.create_object("parent");
    auto& first = world.create_object("first", &parent.transform());
    auto& last = world.create_object("last", &parent.transform());
    // Read after all three objects exist, so that creating them cannot count as a change.
    const std::uint64_t before = world.structure_version();
    last.transform().set_as_last_sibling();
    first.transform().set_as_first_sibling();
    EXPECT_EQ(world.structure_version(), before);
    // A real move, from index 0 to 1, which shifts the other child down to 0.
    first.transform().set_as_last_sibling();
    EXPECT_GT(world.structure_version(), before);
    EXPECT_EQ(first.transform().sibling_index(), 1);
    EXPECT_EQ(last.transform().sibling_index(), 0);
}

}  // namespace
