// Overlap tests and ray casts: layers, triggers, order, bad input, and the
// probes the game's units make.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

using engine::Collider;
using engine::LayerMask;
using engine::QueryTriggers;
using engine::Vec3;
namespace layer = engine::layer;
using physics_scene::add_box;
using testing_support::TestWorld;

// Checks the overlap, check and ray queries of Physics against small scenes whose answers can be
// worked out by hand. Most scenes are static boxes, which can be queried as soon as they are
// added; a later change to a transform needs a step first, while a layer change does not. The
// helper run puts the six kinds of query behind one result type, so that a table of masks can be
// tried on each. The last test leaves Physics out and compares the bounds that colliders compute
// from their own settings and transform.
class Queries : public ::testing::Test {
  protected:
    TestWorld world;
    engine::Physics& physics = physics_scene::physics_of(world);

    Collider* collider_of(engine::GameObject& o) { return o.get_component<Collider>(); }
};

// One query of each kind, aimed at a unit-sized box at the origin.
enum class Kind { Box, Sphere, Capsule, CheckCapsule, CheckSphere, Ray };

using Found = std::vector<engine::Ref<Collider>>;

// Turns each kind of query into a list, so callers can compare sizes. The two check queries answer
// only yes or no, so a yes becomes a list with one null entry, and callers must test an entry
// before comparing it with a collider.
Found run(engine::Physics& p, Kind kind, LayerMask mask) {
    switch (kind) {
        case Kind::Box:
            // The second argument holds half extents: this box spans x = 0.4 to 1.4 and overlaps
            // the target's face at 0.5 by 0.1.
            return p.overlap_box({0.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, mask);
        case Kind::Sphere:
            return p.overlap_sphere({0, 0.8f, 0}, 0.4f, mask);
        case Kind::Capsule:
            // The near end at x = -0.6 plus the radius reaches -0.4, just past the face at -0.5.
            return p.overlap_capsule({-2, 0, 0}, {-0.6f, 0, 0}, 0.2f, mask);
        case Kind::CheckCapsule:
            return p.check_capsule({0, 0, -2}, {0, 0, -0.6f}, 0.2f, mask) ? Found{nullptr}
                                                                          : Found{};
        case Kind::CheckSphere:
            // Aimed at an edge: the centre is about 0.283 from the edge at (0.5, 0.5), just within
            // the radius of 0.3.
            return p.check_sphere({0.7f, 0.7f, 0}, 0.3f, mask) ? Found{nullptr} : Found{};
        case Kind::Ray: {
            engine::RaycastHit hit;
            if (!p.raycast({0, 5, 0}, {0, -1, 0}, 10, hit, mask)) return {};
            return {hit.collider};
        }
    }
    // Not reached for the kinds listed above; it gives the function a return value after the
    // switch.
    return {};
}

TEST_F(Queries, EachKindFindsOnlyMatchingLayers) {
    auto& target = add_box(world, "target", {0, 0, 0}, {1, 1, 1}, layer::Enemy);
    struct Case {
        LayerMask mask;
        bool found;
    };
    // One matching layer in a mask is enough, and a default-made mask matches no layer.
    const Case masks[] = {
        {LayerMask::of(layer::Enemy), true},
        {LayerMask::named({"Player", "Enemy"}), true},
        {LayerMask::everything(), true},
        {LayerMask::of(layer::Player), false},
        {LayerMask{}, false},
    };
    for (Kind kind : {Kind::Box, Kind::Sphere, Kind::Capsule, Kind::CheckCapsule, Kind::CheckSphere,
                      Kind::Ray}) {
        for (const Case& c : masks) {
            auto found = run(physics, kind, c.mask);
            EXPECT_EQ(found.size(), c.found ? 1u : 0u)
                << "kind " << int(kind) << " mask " << c.mask.bits;
            // The size check above does not stop the test, so an empty list must be ruled out
            // before indexing. A null entry comes from a check query and has no collider to
            // compare.
            if (c.found && !found.empty() && found[0]) {
                EXPECT_EQ(found[0], collider_of(target));
            }
        }
    }
}

TEST_F(Queries, ProbesThatMissFindNothing) {
    add_box(world, "target", {0, 0, 0}, {1, 1, 1});
    engine::RaycastHit hit;
    EXPECT_TRUE(physics.overlap_box({1.6f, 0, 0}, {0.5f, 0.5f, 0.5f}).empty());
    EXPECT_TRUE(physics.overlap_sphere({0, 1.6f, 0}, 1.0f).empty());
    // Near an edge, not a face: the capsule's end is about 0.42 from the edge at (0.5, 0.5),
    // beyond its radius of 0.1. A test against a bounding box grown by too much would find it.
    EXPECT_TRUE(physics.overlap_capsule({0.8f, 0.8f, 0}, {3, 3, 0}, 0.1f).empty());
    EXPECT_FALSE(physics.check_capsule({0, 2, 0}, {0, 4, 0}, 0.4f));
    EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, 1, 0}, 10, hit));
    // The top face is 4.5 below the start, so a ray of 4.4 ends 0.1 above it.
    EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, -1, 0}, 4.4f, hit));  // stops short
}

TEST_F(Queries, TouchingCountsAsOverlapping) {
    add_box(world, "target", {0, 0, 0}, {2, 2, 2});
    // The probe spans x = 1 to 3 and the target ends at 1, so they share just a face.
    EXPECT_EQ(physics.overlap_box({2, 0, 0}, {1, 1, 1}).size(), 1u);
    EXPECT_EQ(physics.overlap_sphere({0, 2, 0}, 1).size(), 1u);
    // A gap of 0.01 must already count as a miss, which limits any padding around shapes.
    EXPECT_TRUE(physics.overlap_box({2.01f, 0, 0}, {1, 1, 1}).empty());
}

TEST_F(Queries, LayerChangeHidesAnObjectAtOnce) {
    auto& enemy = physics_scene::add_unit(world, "enemy", {0, 0, 0}, layer::Enemy);
    world.step(0.02f);
    const LayerMask hits = LayerMask::named({"Enemy", "DestroyableObject"});
    ASSERT_EQ(physics.overlap_box({0, 1, 0}, {0.5f, 0.5f, 0.5f}, hits).size(), 1u);

    // A killed enemy goes to "Default": the very next hit test misses it.
    enemy.set_layer(layer::Default);
    EXPECT_TRUE(physics.overlap_box({0, 1, 0}, {0.5f, 0.5f, 0.5f}, hits).empty());
    engine::RaycastHit hit;
    EXPECT_FALSE(physics.raycast({0, 1, -5}, {0, 0, 1}, 10, hit, hits));
    EXPECT_FALSE(physics.check_capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.2f, hits));

    // The change works in both directions, again with no step between the write and the query.
    enemy.set_layer(layer::Enemy);
    EXPECT_EQ(physics.overlap_box({0, 1, 0}, {0.5f, 0.5f, 0.5f}, hits).size(), 1u);
}

// Results kept past a destroy (a hit that breaks a crate) read as null
// rather than pointing at a freed collider.
TEST_F(Queries, KeptResultsTurnNullWhenTheirColliderIsDestroyed) {
    auto& crate = add_box(world, "crate", {0, 0, 0}, {1, 1, 1});
    auto& wall = add_box(world, "wall", {0.6f, 0, 0}, {1, 1, 1});
    // The probe spans x = -0.2 to 0.8 and catches both boxes. Results come in creation order, so
    // entry 0 is the crate and entry 1 the wall.
    Found found = physics.overlap_box({0.3f, 0, 0}, {0.5f, 0.5f, 0.5f});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
    // Asserted, not expected, because the lines below index both entries.
    ASSERT_EQ(found.size(), 2u);
    ASSERT_EQ(hit.collider, collider_of(crate));

    world.destroy(&crate);
    // Must read as null straight after the destroy, before the frame ends.
    EXPECT_FALSE(found[0]);
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(found[1], collider_of(wall));
    world.step(0.02f);  // the memory is reclaimed at the end of the frame
    EXPECT_FALSE(found[0]);
}

TEST_F(Queries, ResultsListEachColliderOnceInCreationOrder) {
    // Made in a shuffled spatial order; a body with two colliders too.
    auto& c = add_box(world, "c", {2, 0, 0}, {1, 1, 1});
    auto& a = add_box(world, "a", {-2, 0, 0}, {1, 1, 1});
    auto& pair = world.create_object("pair");
    pair.add_component<engine::Rigidbody>().set_use_gravity(false);
    auto& left = pair.add_component<engine::BoxCollider>();
    // The left part spans x = -0.55 to -0.05 and the right one 0.05 to 0.55, so a narrow probe can
    // touch one without the other.
    left.set_center({-0.3f, 0, 0});
    left.set_size({0.5f, 0.5f, 0.5f});
    auto& right = pair.add_component<engine::SphereCollider>();
    right.set_center({0.3f, 0, 0});
    right.set_radius(0.25f);

    auto found = physics.overlap_box({0, 0, 0}, {3, 3, 3});
    // Both colliders of the one body are listed separately, in the order they were added.
    Found expected{collider_of(c), collider_of(a), &left, &right};
    EXPECT_EQ(found, expected);
    // Only the part that is hit.
    EXPECT_EQ(physics.overlap_sphere({0.5f, 0, 0}, 0.1f), Found{&right});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({-0.3f, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.collider, &left);
}

TEST_F(Queries, TriggersAreSeenUnlessIgnored) {
    auto& area = add_box(world, "area", {0, 0, 0}, {2, 2, 2}, layer::Default);
    area.get_component<engine::BoxCollider>()->set_is_trigger(true);
    engine::RaycastHit hit;
    EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 0.5f).size(), 1u);
    EXPECT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
    // The mask lets each layer through, so the trigger option alone decides the result.
    EXPECT_TRUE(
        physics.overlap_sphere({0, 0, 0}, 0.5f, LayerMask::everything(), QueryTriggers::Ignore)
            .empty());
    EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10, hit, LayerMask::everything(),
                                 QueryTriggers::Ignore));
    EXPECT_FALSE(physics.check_capsule({0, 0, 0}, {0, 1, 0}, 0.1f, LayerMask::everything(),
                                       QueryTriggers::Ignore));
}

TEST_F(Queries, RaycastReportsTheFirstHit) {
    auto& near = add_box(world, "near", {0, 0, 3}, {2, 2, 1});  // faces at z = 2.5 and 3.5
    add_box(world, "far", {0, 0, 6}, {2, 2, 1});
    engine::RaycastHit hit;
    ASSERT_TRUE(
        physics.raycast({0, 0, 0}, {0, 0, 2}, 100, hit));  // direction need not be unit length
    EXPECT_EQ(hit.collider, collider_of(near));
    // A distance in world units: had it been counted in multiples of the direction, whose length
    // is 2, it would be 1.25.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);
    // The normal points out of the face, back towards the start of the ray.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-4f);

    // Skipping the near box by its layer finds the far one.
    near.set_layer(layer::Default);
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, hit, LayerMask::of(layer::Environment)));
    // The far box is centred at z = 6 and is 1 deep, so its front face is at 5.5.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

TEST_F(Queries, RayStartingInsideAColliderDoesNotHitIt) {
    // The room spans -1 to 1 around the start. The ray leaves through its face at z = 1, which
    // must not count as a hit, and goes on to the wall at 3.5.
    add_box(world, "room", {0, 0, 0}, {2, 2, 2});
    auto& wall = add_box(world, "wall", {0, 0, 4}, {2, 2, 1});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    EXPECT_EQ(hit.collider, collider_of(wall));
}

TEST_F(Queries, RaycastHitsRotatedAndScaledColliders) {
    auto& plank = add_box(world, "plank", {0, 0, 0}, {4, 0.2f, 1});
    plank.transform().set_rotation(engine::Quat::euler(0, 0, 90));  // now 4 tall, 0.2 wide
    plank.transform().set_local_scale({1, 1, 2});
    // The rotation and scale were written to the transform, so a step is needed before the rays
    // can see them.
    world.step(0.02f);
    engine::RaycastHit hit;
    // At y = 1.8 the ray passes over an unturned plank, which reaches only y = 0.1; the turned one
    // reaches 2.
    ASSERT_TRUE(physics.raycast({-5, 1.8f, 0}, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.point.x, -0.1f, 1e-3f);
    EXPECT_TRUE(physics.raycast({-5, 0, 0.9f}, {1, 0, 0}, 10, hit));  // scaled to 2 deep
    // Depth 1 scaled by 2 gives z = -1 to 1, so a ray at 0.9 hits and one at 1.1 misses.
    EXPECT_FALSE(physics.raycast({-5, 0, 1.1f}, {1, 0, 0}, 10, hit));
}

TEST_F(Queries, BrokenArgumentsFindNothing) {
    // Large enough that the overlap probes below sit at its centre and the downward rays point at
    // it. An empty result then comes from the bad argument, not from a miss.
    add_box(world, "target", {0, 0, 0}, {10, 10, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    engine::RaycastHit hit;
    EXPECT_TRUE(physics.overlap_box({0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_TRUE(physics.overlap_box({0, 0, 0}, {-1, 1, 1}).empty());
    EXPECT_TRUE(physics.overlap_box({nan, 0, 0}, {1, 1, 1}).empty());
    EXPECT_TRUE(physics.overlap_box({0, 0, 0}, {inf, 1, 1}).empty());
    EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, 0).empty());
    EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, -1).empty());
    EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, nan).empty());
    EXPECT_TRUE(physics.overlap_capsule({0, 0, 0}, {nan, 1, 0}, 1).empty());
    EXPECT_FALSE(physics.check_capsule({0, 0, 0}, {0, 1, 0}, 0));
    EXPECT_FALSE(physics.check_sphere({inf, 0, 0}, 1));
    // A zero vector gives no direction to cast along, so the ray finds nothing.
    EXPECT_FALSE(physics.raycast({0, 20, 0}, {0, 0, 0}, 100, hit));
    EXPECT_FALSE(physics.raycast({0, 20, 0}, {0, -1, 0}, 0, hit));
    EXPECT_FALSE(physics.raycast({0, 20, 0}, {0, -1, 0}, -5, hit));
    EXPECT_FALSE(physics.raycast({0, 20, 0}, {0, nan, 0}, 100, hit));
    // An endless ray is fine.
    EXPECT_TRUE(physics.raycast({0, 20, 0}, {0, -1, 0}, inf, hit));
    EXPECT_NEAR(hit.distance, 15.0f, 1e-3f);
    // A capsule whose ends meet is a sphere.
    EXPECT_EQ(physics.overlap_capsule({0, 5.5f, 0}, {0, 5.5f, 0}, 0.6f).size(), 1u);
}

TEST_F(Queries, GroundProbeOfAStandingUnit) {
    // The game's IsGrounded: a capsule of the collider's radius from the
    // collider centre down to radius - 0.1 above the feet.
    physics_scene::add_ground(world);
    auto& unit = physics_scene::add_unit(world, "unit", {0, 2, 0}, layer::Player);
    const LayerMask ground = LayerMask::of(layer::Environment);
    auto grounded = [&] {
        Vec3 p = unit.transform().position();
        const float r = physics_scene::kUnitRadius;
        // The lower end is 0.2 above the feet and the radius is 0.3, so the probe reaches 0.1
        // below the feet. Ground within that distance counts as standing.
        return physics.check_capsule(p + Vec3{0, physics_scene::kUnitHeight / 2, 0},
                                     p + Vec3{0, r - 0.1f, 0}, r, ground);
    };
    world.step(0.02f);
    // One step drops the unit by only about 4 mm from a height of 2 m.
    EXPECT_FALSE(grounded());
    world.run_seconds(2);
    EXPECT_TRUE(grounded());
    // The unit's own layer is not in the mask, so it never finds itself.
    EXPECT_FALSE(physics.check_sphere(unit.transform().position() + Vec3{0, 1, 0}, 0.2f, ground));
}

// Each row gives a pose and scale with the world box expected from it. Shape settings are fixed
// per kind and the centre offset is the same for each, so the rows differ in how rotation and
// scale carry these into the world. No physics service is added, so the bounds must come from the
// components alone.
TEST(ColliderBounds, WorldBoxAroundEachShape) {
    TestWorld world;
    struct Case {
        const char* name;
        Vec3 position;
        engine::Quat rotation;
        Vec3 scale;
        Vec3 center, extents;
    };
    const engine::Quat none;
    const engine::Quat quarter_z = engine::Quat::euler(0, 0, 90);
    // In the second row a quarter turn about z swaps the x and y extents and carries the offset
    // from +y to -x. In the third, a scale of -1 still gives a positive extent. The sphere takes
    // its largest scale on each axis, 0.75 × 3 = 2.25, and its offset becomes 0.5 × 3. The
    // capsule's height includes its round ends, so 3 gives a half height of 1.5.
    const Case cases[] = {
        {"box", {1, 2, 3}, none, {1, 1, 1}, {1, 2.5f, 3}, {1, 1.5f, 0.5f}},
        {"box", {0, 0, 0}, quarter_z, {1, 1, 1}, {-0.5f, 0, 0}, {1.5f, 1, 0.5f}},
        {"box", {0, 0, 0}, none, {2, 1, -1}, {0, 0.5f, 0}, {2, 1.5f, 0.5f}},
        {"sphere", {0, 1, 0}, none, {1, 3, 1}, {0, 2.5f, 0}, {2.25f, 2.25f, 2.25f}},
        {"capsule", {0, 0, 0}, none, {1, 1, 1}, {0, 0.5f, 0}, {0.5f, 1.5f, 0.5f}},
        {"capsule", {0, 0, 0}, quarter_z, {1, 1, 1}, {-0.5f, 0, 0}, {1.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto& o = world.create_object(c.name);
        o.transform().set_position_and_rotation(c.position, c.rotation);
        o.transform().set_local_scale(c.scale);
        engine::Collider* collider = nullptr;
        // The row's name also selects which collider is built; a name other than box or sphere
        // gives a capsule.
        if (std::string(c.name) == "box") {
            auto& b = o.add_component<engine::BoxCollider>();
            b.set_size({2, 3, 1});
            collider = &b;
        } else if (std::string(c.name) == "sphere") {
            auto& s = o.add_component<engine::SphereCollider>();
            s.set_radius(0.75f);
            collider = &s;
        } else {
            auto& k = o.add_component<engine::CapsuleCollider>();
            k.set_radius(0.5f);
            k.set_height(3);
            collider = &k;
        }
        collider->set_center({0, 0.5f, 0});
        engine::Bounds b = collider->bounds();
        // Compared axis by axis with a tolerance, because rotated values need not come out exact
        // in floating point.
        for (int i = 0; i < 3; ++i) {
            const float got_c[] = {b.center.x, b.center.y, b.center.z};
            const float want_c[] = {c.center.x, c.center.y, c.center.z};
            const float got_e[] = {b.extents.x, b.extents.y, b.extents.z};
            const float want_e[] = {c.extents.x, c.extents.y, c.extents.z};
            EXPECT_NEAR(got_c[i], want_c[i], 1e-5f) << c.name << " centre axis " << i;
            EXPECT_NEAR(got_e[i], want_e[i], 1e-5f) << c.name << " extents axis " << i;
        }
    }
}

}  // namespace
