// Destroying objects: gone for lookups at once, memory reclaimed at the end
// of the frame, references never dangle, survivors keep across scenes.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::kFrame;
using testing_support::TestWorld;

// The log is optional: tests that only need some component to look up leave it null, and update
// then does nothing.
struct Marker : engine::Component {
    CallLog* log = nullptr;
    std::string tag;
    void update() override {
        if (log) log->add(tag);
    }
};

TEST(Lifetime, DestroyedObjectIsGoneForLookupsAtOnce) {
    TestWorld world;
    auto& enemy = world.create_object("enemy");
    enemy.set_tag("Enemy");
    auto& child = world.create_object("hand", &enemy.transform());
    auto& marker = child.add_component<Marker>();
    engine::Ref<engine::GameObject> ref(&enemy);
    engine::Ref<Marker> marker_ref(&marker);

    // Only the parent is named, yet its child and the child's component must go with it, as the
    // checks on "hand" and Marker show.
    world.destroy(&enemy);
    EXPECT_FALSE(ref);
    // Comparing with nullptr goes by whether the target is alive, so it agrees with the bool test
    // above.
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(marker_ref);
    EXPECT_EQ(world.find_with_tag("Enemy"), nullptr);
    EXPECT_EQ(world.find("hand"), nullptr);
    EXPECT_EQ(world.find_object_of_type<Marker>(), nullptr);
    // Memory stays until the frame ends, then goes.
    EXPECT_EQ(world.object_count(), 0u);
    world.step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.root_objects().size(), 0u);
}

TEST(Lifetime, DestroyDuringUpdateSkipsTheVictimsLaterCallbacks) {
    CallLog log;
    TestWorld world;
    // The killer is created before the victim and so updates first, which means the victim is gone
    // before its first turn.
    struct Killer : engine::Component {
        engine::Ref<engine::GameObject> victim;
        CallLog* log;
        void update() override {
            log->add("killer");
            // In the second frame the victim is already dead and get() gives null, so destroy has
            // to accept a null pointer.
            world().destroy(victim.get());
        }
    };
    auto& killer = world.create_object("killer").add_component<Killer>();
    auto& victim = world.create_object("victim");
    auto& m = victim.add_component<Marker>();
    m.log = &log;
    m.tag = "victim";
    killer.victim = &victim;
    killer.log = &log;
    world.run_frames(2);
    EXPECT_EQ(log.joined(), "killer,killer");
}

TEST(Lifetime, DelayedDestroyWaitsScaledSeconds) {
    TestWorld world;
    auto& o = world.create_object("puff");
    engine::Ref<engine::GameObject> ref(&o);
    world.destroy(&o, 0.5f);
    // Traced against the delay of 0.5: 0.4 seconds pass, then a full second at time scale 0 adds
    // nothing, then 0.2 more make 0.6 and the object goes.
    world.run_seconds(0.4f);
    EXPECT_TRUE(ref);
    world.time().set_time_scale(0);
    world.run_seconds(1.0f);
    EXPECT_TRUE(ref);
    world.time().set_time_scale(1);
    world.run_seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST(Lifetime, RefsOutliveTheirTargetAndTheWorld) {
    // Declared outside the block, so the reference is still there once the world and all its
    // objects have been destroyed.
    engine::Ref<engine::GameObject> survivor;
    {
        TestWorld world;
        survivor = &world.create_object("x");
        EXPECT_TRUE(survivor);
    }
    EXPECT_FALSE(survivor);
    EXPECT_EQ(survivor.get(), nullptr);
}

TEST(Lifetime, DestroyingAComponentLeavesItsObject) {
    CallLog log;
    TestWorld world;
    auto& o = world.create_object("o");
    auto& a = o.add_component<Marker>();
    auto& b = o.add_component<Marker>();
    a.log = b.log = &log;
    a.tag = "a";
    b.tag = "b";
    // Destroying a component takes effect for lookups at once: get_component passes over a and
    // finds b before any frame has run.
    world.destroy(&a);
    EXPECT_EQ(o.get_component<Marker>(), &b);
    world.run_frames(2);
    EXPECT_EQ(log.joined(), "b,b");
    // After the frames the dead component has also left the object's list.
    EXPECT_EQ(o.components().size(), 1u);
}

TEST(Lifetime, SurvivorsKeepAcrossSceneLoadsOthersGo) {
    TestWorld world;
    // load picks a scene by the name given here, and the number beside it is what
    // active_build_index reports.
    world.scenes().register_scene(
        {"one", 1, [](engine::World& w) { w.create_object("in one"); }, {}});
    world.scenes().register_scene(
        {"two", 2, [](engine::World& w) { w.create_object("in two"); }, {}});
    world.scenes().load("one");
    world.step(kFrame);
    auto& keeper = world.create_object("keeper");
    world.create_object("child of keeper", &keeper.transform());
    // Only the parent is marked; its child survives the load because it hangs below it.
    world.dont_destroy_on_load(keeper);
    world.scenes().load("two");
    world.step(kFrame);
    EXPECT_EQ(world.find("in one"), nullptr);
    EXPECT_NE(world.find("in two"), nullptr);
    EXPECT_NE(world.find("keeper"), nullptr);
    EXPECT_NE(world.find("child of keeper"), nullptr);
    EXPECT_EQ(world.scenes().active_name(), "two");
    EXPECT_EQ(world.scenes().active_build_index(), 2);
}

TEST(Lifetime, FindingSkipsInactiveUnlessAsked) {
    TestWorld world;
    auto& o = world.create_object("o");
    o.set_tag("Player");
    o.add_component<Marker>();
    // Lookups by tag and by type both skip an inactive object; passing true to the lookup by type
    // includes it.
    o.set_active(false);
    EXPECT_EQ(world.find_with_tag("Player"), nullptr);
    EXPECT_EQ(world.find_object_of_type<Marker>(), nullptr);
    EXPECT_NE(world.find_object_of_type<Marker>(true), nullptr);
    o.set_active(true);
    EXPECT_EQ(world.find_with_tag("Player"), &o);
    EXPECT_EQ(world.find_all_with_tag("Player").size(), 1u);
    // Retagging a live object must take it out of the old tag's lookup as well as add it to the
    // new one.
    o.set_tag("Enemy");
    EXPECT_EQ(world.find_with_tag("Player"), nullptr);
    EXPECT_EQ(world.find_with_tag("Enemy"), &o);
}

TEST(Lifetime, ComponentsAreFoundOnParentsAndChildren) {
    TestWorld world;
    struct Brain : engine::Component {};
    struct Bone : engine::Component {};
    auto& root = world.create_object("root");
    auto& model = world.create_object("model", &root.transform());
    auto& hand = world.create_object("hand", &model.transform());
    auto& brain = root.add_component<Brain>();
    auto& bone = hand.add_component<Bone>();
    // The search climbs past model, which has no Brain, so it covers more than the direct parent.
    EXPECT_EQ(hand.get_component_in_parent<Brain>(), &brain);
    EXPECT_EQ(root.get_component_in_children<Bone>(), &bone);
    // get_component looks at the object itself only and does not report the Bone on the child.
    EXPECT_EQ(model.get_component<Bone>(), nullptr);
    hand.set_active(false);
    EXPECT_EQ(root.get_component_in_children<Bone>(), nullptr);
    EXPECT_EQ(root.get_component_in_children<Bone>(true), &bone);
    // The path is relative to root with a slash between levels, and it finds hand even though hand
    // is inactive at this point.
    EXPECT_EQ(root.transform().find("model/hand"), &hand.transform());
}

}  // namespace
