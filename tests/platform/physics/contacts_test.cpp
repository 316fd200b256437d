// Trigger and collision callbacks: once per pair per entry, to every
// component of both objects, after the step, and safe when they destroy.
#include <gtest/gtest.h>

#include "platform/physics/physics_scene.h"
#include "support/test_world.h"

namespace {

using engine::Vec3;
using physics_scene::add_box;
using testing_support::CallLog;
using testing_support::TestWorld;

// Logs "<tag>.<event>:<other object>" for every contact callback.
class ContactLog : public engine::Component {
  public:
    // The log is held by reference, so it has to outlive the last step that can still report a
    // contact.
    ContactLog(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void on_trigger_enter(engine::Collider& other) override { add("enter", other); }
    void on_trigger_exit(engine::Collider& other) override { add("exit", other); }
    void on_collision_enter(const engine::Collision& c) override {
        add("hit", *c.collider);
        // Keeps the latest collision whole, so a test can read its normal, point and impulse after
        // the step; earlier ones are overwritten.
        last = c;
    }
    engine::Collision last;

  private:
    void add(const char* what, engine::Collider& other) {
        log_.add(tag_ + "." + what + ":" + other.name());
    }
    CallLog& log_;
    std::string tag_;
};

// A body that flies along x at constant speed without gravity.
engine::GameObject& add_flyer(TestWorld& world, const char* name, Vec3 at, float speed) {
    // With gravity off and nothing solid in the way, x is simply start + speed * time, which the
    // tests use to predict positions. A speed of 0 gives a body that stays put.
    auto& o = world.create_object(name);
    o.transform().set_position(at);
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    body.set_velocity({speed, 0, 0});
    o.add_component<engine::SphereCollider>().set_radius(0.25f);
    return o;
}

engine::GameObject& add_trigger(TestWorld& world, const char* name, Vec3 at) {
    // One unit wide in x, so its faces lie 0.5 from the centre. A flyer of radius 0.25 touches it
    // while their centres are less than 0.75 apart in x.
    auto& o = add_box(world, name, at, {1, 2, 2}, engine::layer::Default);
    o.get_component<engine::BoxCollider>()->set_is_trigger(true);
    return o;
}

TEST(Contacts, BodyPassingThroughATriggerEntersAndExitsOnce) {
    TestWorld world;
    physics_scene::physics_of(world);
    CallLog log;
    auto& area = add_trigger(world, "area", {0, 0, 0});
    area.add_component<ContactLog>(log, "area");
    auto& ball = add_flyer(world, "ball", {-3, 0, 0}, 5);
    ball.add_component<ContactLog>(log, "ball");
    // From -3 at speed 5 the ball reaches about x = 7, well past the 0.75 where it leaves the
    // trigger, so both the enter and the exit fall within the run.
    world.run_seconds(2);

    EXPECT_EQ(log.joined(), "area.enter:ball,ball.enter:area,area.exit:ball,ball.exit:area");
    EXPECT_GT(ball.transform().position().x, 5.0f);  // not slowed by the trigger
}

TEST(Contacts, EveryComponentOfBothObjectsHearsIt) {
    TestWorld world;
    physics_scene::physics_of(world);
    CallLog log;
    auto& area = add_trigger(world, "area", {0, 0, 0});
    area.add_component<ContactLog>(log, "area1");
    area.add_component<ContactLog>(log, "area2");
    // Starts inside the trigger and does not move: an overlap that exists at the first step counts
    // as an entry too.
    auto& ball = add_flyer(world, "ball", {-0.5f, 0, 0}, 0);
    ball.add_component<ContactLog>(log, "ball");
    auto& muted = ball.add_component<ContactLog>(log, "muted");
    muted.set_enabled(false);
    world.step(0.02f);
    // Components hear it in the order they were added, and the disabled one is left out.
    EXPECT_EQ(log.joined(), "area1.enter:ball,area2.enter:ball,ball.enter:area");
}

TEST(Contacts, WhoMeetsWhom) {
    // A pair needs a body on one side; static pieces never meet.
    struct Case {
        const char* name;
        // The kinematic flag is read only when the first object has a body.
        bool first_body, first_kinematic, first_trigger;
        bool second_trigger;
        const char* expected;
    };
    const Case cases[] = {
        {"dynamic into trigger", true, false, false, true, "a.enter:b"},
        {"kinematic into trigger", true, true, false, true, "a.enter:b"},
        {"moving trigger over static box", true, false, true, false, "a.enter:b"},
        {"static trigger on static box", false, false, true, false, ""},
        {"static box on static box", false, false, false, false, ""},
        {"kinematic on static box", true, true, false, false, ""},
        {"dynamic on static box", true, false, false, false, "a.hit:b"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        physics_scene::physics_of(world);
        CallLog log;
        auto& a = world.create_object("a");
        if (c.first_body) {
            auto& body = a.add_component<engine::Rigidbody>();
            body.set_use_gravity(false);
            body.set_is_kinematic(c.first_kinematic);
        }
        a.add_component<engine::BoxCollider>().set_is_trigger(c.first_trigger);
        a.add_component<ContactLog>(log, "a");
        // Its near face lies at 0.9 - 0.5 = 0.4, inside the box around the origin, so the pair
        // overlaps from the start. Only a carries a log, hence at most one line per case.
        auto& b = add_box(world, "b", {0.9f, 0, 0}, {1, 1, 1});
        b.get_component<engine::BoxCollider>()->set_is_trigger(c.second_trigger);
        // Three steps, not one, so a pair that stays together and was reported again on each step
        // would show up as repeated entries.
        world.run_frames(3, 0.02f);
        EXPECT_EQ(log.joined(), c.expected) << c.name;
    }
}

TEST(Contacts, LandingBodyCollidesOnceAndRestsWithoutNewEntries) {
    TestWorld world;
    physics_scene::physics_of(world);
    CallLog log;
    auto& ground = physics_scene::add_ground(world);
    auto& ground_log = ground.add_component<ContactLog>(log, "ground");
    auto& unit = physics_scene::add_unit(world, "unit", {0, 1, 0});
    auto& unit_log = unit.add_component<ContactLog>(log, "unit");
    world.run_seconds(4);

    EXPECT_EQ(log.joined(), "ground.hit:unit,unit.hit:ground");
    // Each side gets the normal from its own point of view, so the two have opposite signs.
    EXPECT_NEAR(unit_log.last.normal.y, 1.0f, 1e-3f);  // pushed up, away from the ground
    EXPECT_NEAR(ground_log.last.normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(unit_log.last.this_collider, unit.get_component<engine::Collider>());
    EXPECT_NEAR(unit_log.last.point.y, 0.0f, 0.02f);
    EXPECT_GT(unit_log.last.impulse, 0.0f);

    // Bounced off and landed again: a new entry.
    log.clear();
    // The jump has to part the pair before it can be entered again. With a gravity of 9.81 the
    // flight lasts 2 * 4 / 9.81, about 0.8 seconds, which leaves time to land and settle within
    // the run.
    unit.get_component<engine::Rigidbody>()->set_velocity({0, 4, 0});
    world.run_seconds(2);
    EXPECT_EQ(log.joined(), "ground.hit:unit,unit.hit:ground");
}

TEST(Contacts, CallbacksComeAfterTheStepWithPosesWrittenBack) {
    TestWorld world;
    physics_scene::physics_of(world);
    struct Probe : engine::Component {
        float x_seen = 0;
        std::uint64_t step_seen = 0;
        void on_trigger_enter(engine::Collider& other) override {
            // Read inside the callback, because checking the position after the step would not
            // show whether it had been written back by the time the callback ran.
            x_seen = other.transform().position().x;
            step_seen = world().time().fixed_step_count();
        }
    };
    auto& area = add_trigger(world, "area", {0, 0, 0});
    auto& probe = area.add_component<Probe>();
    add_flyer(world, "ball", {-0.74f, 0, 0}, 1);  // already touching
    world.step(0.02f);
    EXPECT_EQ(probe.step_seen, 1u);
    // One step moves the ball from -0.74 by 1 * 0.02 to -0.72. A callback run before the poses
    // were written back would still see -0.74.
    EXPECT_NEAR(probe.x_seen, -0.72f, 1e-5f);
}

TEST(Contacts, KillBoxDestroyingWhatEntersIsSafe) {
    TestWorld world;
    auto& physics = physics_scene::physics_of(world);
    struct KillBox : engine::Component {
        int kills = 0;
        void on_trigger_enter(engine::Collider& other) override {
            ++kills;
            // Destroys the other object while contacts of the same step are still waiting to be
            // delivered, among them the one addressed to that object's own log.
            world().destroy(&other.game_object());
        }
    };
    CallLog log;
    auto& box = add_trigger(world, "killbox", {0, 0, 0});
    auto& kill = box.add_component<KillBox>();
    // The two balls sit at z = 0.5 and z = -0.5, both inside the trigger but a full unit apart, so
    // with radius 0.25 they never touch each other.
    auto& a = add_flyer(world, "a", {-0.5f, 0, 0.5f}, 0);
    a.add_component<ContactLog>(log, "a");  // destroyed before its turn comes
    add_flyer(world, "b", {-0.5f, 0, -0.5f}, 0);
    world.step(0.02f);
    EXPECT_EQ(kill.kills, 2);
    // The kill box hears the entry first, so by the time it is the turn of a's own log that
    // component is gone and must be skipped.
    EXPECT_TRUE(log.entries.empty());
    // Gone from queries in the same frame.
    EXPECT_EQ(physics.overlap_box({0, 0, 0}, {2, 2, 2}),
              std::vector<engine::Ref<engine::Collider>>{box.get_component<engine::Collider>()});
    // A pair that outlived its destroyed collider would be reported again here and raise the
    // count.
    world.run_frames(3, 0.02f);
    EXPECT_EQ(kill.kills, 2);
}

TEST(Contacts, DisablingAColliderEndsThePairSilently) {
    TestWorld world;
    physics_scene::physics_of(world);
    CallLog log;
    auto& area = add_trigger(world, "area", {0, 0, 0});
    area.add_component<ContactLog>(log, "area");
    auto& ball = add_flyer(world, "ball", {0, 0, 0}, 0);
    world.step(0.02f);
    EXPECT_EQ(log.joined(), "area.enter:ball");

    log.clear();
    // Deactivating the object takes its collider out of the world. No exit is sent, so code that
    // keeps a tally of what is inside a trigger cannot count on an exit for each enter.
    ball.set_active(false);
    world.run_frames(3, 0.02f);
    EXPECT_TRUE(log.entries.empty());
    // The pair was forgotten while the ball was inactive, so coming back in the same place is a
    // new entry.
    ball.set_active(true);
    world.step(0.02f);
    EXPECT_EQ(log.joined(), "area.enter:ball");
}

TEST(Contacts, ProjectileBodyIsATriggerThatPassesThroughEverything) {
    // The game's projectile: a body whose only collider becomes a trigger.
    TestWorld world;
    physics_scene::physics_of(world);
    CallLog log;
    auto& crate = add_box(world, "crate", {2, 0, 0}, {1, 1, 1});
    crate.add_component<ContactLog>(log, "crate");
    auto& shot = add_flyer(world, "shot", {0, 0, 0}, 10);
    // The crate stays solid; one trigger in the pair is enough to turn a hit into an enter and an
    // exit.
    shot.get_component<engine::Collider>()->set_is_trigger(true);
    world.run_seconds(1);
    EXPECT_EQ(log.joined(), "crate.enter:shot,crate.exit:shot");
    // Speed 10 for one second gives 10 units. The tolerance of 0.2 is the distance covered in a
    // single step of 0.02 seconds.
    EXPECT_NEAR(shot.transform().position().x, 10.0f, 0.2f);
}

TEST(Contacts, TriggersRidingASolidBodyFollowItAndIgnoreIt) {
    TestWorld world;
    auto& physics = physics_scene::physics_of(world);
    CallLog log;
    auto& unit = physics_scene::add_unit(world, "unit", {0, 0, 0});
    auto& body = *unit.get_component<engine::Rigidbody>();
    body.set_use_gravity(false);
    body.set_velocity({2, 0, 0});
    for (int i = 0; i < 2; ++i) {
        auto& reach = unit.add_component<engine::SphereCollider>();
        reach.set_is_trigger(true);
        // Radii 1.0 and 0.5. The item's near face is at x = 3.5, so the big trigger touches it
        // once the unit is at 2.5 and the small one at 3.0.
        reach.set_radius(1.0f - 0.5f * i);
        reach.set_center({0, 1, 0});
    }
    unit.add_component<ContactLog>(log, "unit");
    auto& item = add_trigger(world, "item", {4, 1, 0});
    item.add_component<ContactLog>(log, "item");
    // At speed 2 the unit ends at x = 4, the item's centre, with all of its colliders still
    // inside. No exit is due, which is why six entries are the whole log.
    world.run_seconds(2);
    // Each of the unit's three colliders enters the item once (the big
    // trigger first, the capsule last); none meets another of the unit's.
    EXPECT_EQ(log.count("unit.enter:item"), 3);
    EXPECT_EQ(log.count("item.enter:unit"), 3);
    EXPECT_EQ(log.entries.size(), 6u);
    // Three colliders on one object still make a single body, and the item, having no Rigidbody,
    // adds none.
    EXPECT_EQ(physics.body_count(), 1u);
    // Queries see the riding triggers where the unit is now.
    auto found = physics.overlap_sphere(unit.transform().position() + Vec3{0, 1, 0}, 0.1f,
                                        engine::LayerMask::of(engine::layer::Enemy));
    // The unit's capsule and both its triggers. The item overlaps this spot too, but it is on the
    // Default layer and the mask leaves it out.
    EXPECT_EQ(found.size(), 3u);
}

}  // namespace
