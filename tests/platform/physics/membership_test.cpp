// Bullet stays in step with the objects: enabling, disabling, destroying,
// moving, rescaling and reshaping take effect at once.
#include <gtest/gtest.h>

#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

using engine::Collider;
using engine::Vec3;
using physics_scene::add_box;
using testing_support::TestWorld;

// Checks that what the physics queries report follows changes made to game objects. The fixture's
// world gets its Physics service before a test adds objects, and found_at counts the colliders
// around a point. Tests change an object, then query, often with no step between, since enabling,
// destroying and collider setters must show at once. A written transform is different: queries see
// it after a step or sync_transforms. A few tests build their own world, to repeat a case from
// scratch, control teardown or run without physics.
class Membership : public ::testing::Test {
  protected:
    // Must stay declared above physics, because members are initialised in declaration order and
    // physics_of needs a finished world.
    TestWorld world;
    engine::Physics& physics = physics_scene::physics_of(world);

    std::size_t found_at(Vec3 p, float r = 0.1f) { return physics.overlap_sphere(p, r).size(); }
};

TEST_F(Membership, GoneFromQueriesTheMomentItIsDisabledDeactivatedOrDestroyed) {
    enum class Off {
        DisableCollider,
        DeactivateObject,
        DeactivateParent,
        DestroyCollider,
        DestroyObject
    };
    for (Off how : {Off::DisableCollider, Off::DeactivateObject, Off::DeactivateParent,
                    Off::DestroyCollider, Off::DestroyObject}) {
        // A fresh world per case, so that one way of switching off cannot influence the next.
        TestWorld w;
        auto& p = physics_scene::physics_of(w);
        auto& parent = w.create_object("parent");
        auto& unit = physics_scene::add_unit(w, "unit", {0, 0, 0});
        unit.transform().set_parent(&parent.transform());
        w.step(0.02f);
        // The capsule spans y = 0 to 1.8, so a probe at y = 1 lies inside it. Without this check
        // the empty results below would prove nothing.
        ASSERT_EQ(p.overlap_sphere({0, 1, 0}, 0.1f).size(), 1u);
        auto* capsule = unit.get_component<engine::CapsuleCollider>();
        switch (how) {
            case Off::DisableCollider:
                capsule->set_enabled(false);
                break;
            case Off::DeactivateObject:
                unit.set_active(false);
                break;
            case Off::DeactivateParent:
                parent.set_active(false);
                break;
            case Off::DestroyCollider:
                w.destroy(capsule);
                break;
            case Off::DestroyObject:
                w.destroy(&unit);
                break;
        }
        engine::RaycastHit hit;
        EXPECT_TRUE(p.overlap_sphere({0, 1, 0}, 0.1f).empty()) << int(how);
        // Before the change this ray would have met the capsule at z = -0.3, 2.7 along its length
        // of 10.
        EXPECT_FALSE(p.raycast({0, 1, -3}, {0, 0, 1}, 10, hit)) << int(how);
        w.run_frames(3, 0.02f);  // and the steps after are fine
        EXPECT_TRUE(p.overlap_sphere({0, 1, 0}, 0.1f).empty()) << int(how);
    }
}

TEST_F(Membership, ComesBackWhenEnabledAgain) {
    auto& crate = add_box(world, "crate", {0, 0, 0}, {1, 1, 1});
    auto* box = crate.get_component<engine::BoxCollider>();
    box->set_enabled(false);
    EXPECT_EQ(found_at({0, 0, 0}), 0u);
    box->set_enabled(true);
    EXPECT_EQ(found_at({0, 0, 0}), 1u);
    crate.set_active(false);
    crate.set_active(true);
    EXPECT_EQ(found_at({0, 0, 0}), 1u);
    // The crate has no Rigidbody, so it counts as static. A collider put back twice by the
    // switching above would show as 2.
    EXPECT_EQ(physics.static_collider_count(), 1u);
}

TEST_F(Membership, ObjectBuiltInsideATemplateJoinsWhenWoken) {
    engine::GameObject* made = nullptr;
    {
        // Objects made while the scope lives are not woken; the end of the block wakes them, and
        // the body joins without a step.
        engine::World::ConstructionScope building(world);
        made = &physics_scene::add_unit(world, "spawned", {5, 0, 0});
        EXPECT_EQ(physics.body_count(), 0u);  // not awake yet
    }
    EXPECT_EQ(physics.body_count(), 1u);
    EXPECT_EQ(physics.overlap_sphere({5, 1, 0}, 0.1f),
              std::vector<engine::Ref<Collider>>{made->get_component<Collider>()});
}

TEST_F(Membership, ColliderAddedToABodyBecomesItsShape) {
    physics_scene::add_ground(world);
    auto& o = world.create_object("crate");
    o.transform().set_position({0, 2, 0});
    o.add_component<engine::Rigidbody>();
    // With no collider the body falls freely for a second, about 4.9 m, and passes through the
    // ground.
    world.run_seconds(1);
    EXPECT_LT(o.transform().position().y, 0.0f);  // nothing to stand on with

    o.transform().set_position({0, 2, 0});
    // Moving the transform keeps the velocity, so the speed gained in the fall has to be cleared
    // by hand.
    o.get_component<engine::Rigidbody>()->set_velocity({});
    o.add_component<engine::BoxCollider>();
    // A count of 2 would mean the new box had joined as a separate static collider instead of as
    // the body's shape.
    EXPECT_EQ(physics.static_collider_count(), 1u);  // only the ground
    world.run_seconds(2);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Membership, ColliderStaysAsStaticWhenItsBodyGoes) {
    auto& o = world.create_object("crate");
    o.transform().set_position({0, 3, 0});
    auto& body = o.add_component<engine::Rigidbody>();
    o.add_component<engine::BoxCollider>();
    EXPECT_EQ(physics.body_count(), 1u);
    // Only the Rigidbody goes; its collider must change from body shape to static collider without
    // a step.
    world.destroy(&body);
    EXPECT_EQ(physics.body_count(), 0u);
    EXPECT_EQ(physics.static_collider_count(), 1u);
    world.run_seconds(1);
    EXPECT_EQ(o.transform().position(), Vec3(0, 3, 0));
    EXPECT_EQ(found_at({0, 3, 0}), 1u);
}

TEST_F(Membership, MovedStaticColliderIsSeenAfterTheNextStepOrAnExplicitSync) {
    auto& crate = add_box(world, "crate", {0, 0, 0}, {1, 1, 1});
    crate.transform().set_position({10, 0, 0});
    // Queries see the poses of the last step until told otherwise.
    EXPECT_EQ(found_at({0, 0, 0}), 1u);
    physics.sync_transforms();
    EXPECT_EQ(found_at({0, 0, 0}), 0u);
    EXPECT_EQ(found_at({10, 0, 0}), 1u);

    crate.transform().set_position({20, 0, 0});
    world.step(0.02f);
    EXPECT_EQ(found_at({20, 0, 0}), 1u);
}

TEST_F(Membership, ChildOfAMovedParentMovesToo) {
    auto& holder = world.create_object("holder");
    auto& crate = add_box(world, "crate", {1, 0, 0}, {1, 1, 1});
    crate.transform().set_parent(&holder.transform());
    holder.transform().set_position({0, 0, 5});
    world.step(0.02f);
    // The crate keeps its offset of (1, 0, 0) from the holder, so moving the holder to z = 5 puts
    // it at (1, 0, 5).
    EXPECT_EQ(found_at({1, 0, 5}), 1u);
    EXPECT_EQ(found_at({1, 0, 0}), 0u);
}

TEST_F(Membership, ScaleAndShapeSettingsReshapeTheCollider) {
    auto& crate = add_box(world, "crate", {0, 0, 0}, {1, 1, 1});
    auto* box = crate.get_component<engine::BoxCollider>();
    // The probe reaches down to x = 0.8. The unscaled box ends at 0.5, and with x scaled by 2 it
    // ends at 1.
    EXPECT_EQ(found_at({0.9f, 0, 0}), 0u);

    crate.transform().set_local_scale({2, 1, 1});
    world.step(0.02f);
    EXPECT_EQ(found_at({0.9f, 0, 0}), 1u);

    box->set_size({0.5f, 1, 1});  // 1 wide after scaling: at once
    EXPECT_EQ(found_at({0.9f, 0, 0}), 0u);
    box->set_center({0.5f, 0, 0});  // scaled to 1: spans 0.5 .. 1.5
    EXPECT_EQ(found_at({0.9f, 0, 0}), 1u);
    EXPECT_EQ(found_at({0.2f, 0, 0}, 0.05f), 0u);
}

TEST_F(Membership, TriggerFlagChangeTakesEffectAtOnce) {
    physics_scene::add_ground(world);
    auto& unit = physics_scene::add_unit(world, "unit", {0, 0, 0});
    world.run_seconds(0.5f);
    auto* capsule = unit.get_component<engine::CapsuleCollider>();
    capsule->set_is_trigger(true);
    world.run_seconds(0.5f);
    EXPECT_LT(unit.transform().position().y, -0.5f);  // falls through the ground
    // By now the unit has sunk about 1.2 m, so its middle is inside the ground box. The mask keeps
    // the ground out of the count.
    const auto units = engine::LayerMask::of(engine::layer::Enemy);
    const Vec3 middle = unit.transform().position() + Vec3{0, 0.9f, 0};
    EXPECT_EQ(physics.overlap_sphere(middle, 0.1f, units).size(), 1u);
    EXPECT_TRUE(physics.overlap_sphere(middle, 0.1f, units, engine::QueryTriggers::Ignore).empty());
}

TEST_F(Membership, WorldTornDownWithEverythingStillInIt) {
    // Objects, then services: nothing of Bullet's may outlive what it points to.
    auto w = std::make_unique<TestWorld>();
    physics_scene::physics_of(*w);
    physics_scene::add_ground(*w);
    // The units at x = 0 and 1 start inside the trigger area below, so the world is torn down
    // after overlaps and ground contacts have arisen.
    for (int i = 0; i < 5; ++i) physics_scene::add_unit(*w, "unit", {float(i), 1, 0});
    auto& area = add_box(*w, "area", {0, 1, 0}, {3, 3, 3});
    area.get_component<engine::BoxCollider>()->set_is_trigger(true);
    w->run_seconds(0.5f);
    w.reset();
    // There is no value to compare: the test passes if the reset returns without crashing.
    SUCCEED();
}

TEST_F(Membership, WorldWithoutPhysicsKeepsComponentSettings) {
    TestWorld bare;
    auto& o = bare.create_object("body");
    auto& body = o.add_component<engine::Rigidbody>();
    auto& sphere = o.add_component<engine::SphereCollider>();
    body.set_velocity({1, 2, 3});
    // VelocityChange adds straight to the stored velocity, 1 + 1 = 2 on x, with no physics service
    // to apply it.
    body.add_force({1, 0, 0}, engine::ForceMode::VelocityChange);
    bare.run_frames(3);
    EXPECT_EQ(body.velocity(), Vec3(2, 2, 3));
    // The velocity is kept but nothing moves the object by it.
    EXPECT_EQ(o.transform().position(), Vec3());
    EXPECT_EQ(sphere.bounds().extents, Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(sphere.attached_rigidbody(), &body);
}

}  // namespace
