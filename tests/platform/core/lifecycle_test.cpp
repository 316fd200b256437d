// The order in which the world calls a component's hooks.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::TestWorld;

// Writes "<tag>.<hook>" for every hook the world calls.
class Probe : public engine::Component {
  public:
    Probe(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void awake() override { log_.add(tag_ + ".awake"); }
    void on_enable() override { log_.add(tag_ + ".enable"); }
    void start() override { log_.add(tag_ + ".start"); }
    void update() override { log_.add(tag_ + ".update"); }
    void fixed_update() override { log_.add(tag_ + ".fixed"); }
    void late_update() override { log_.add(tag_ + ".late"); }
    void on_disable() override { log_.add(tag_ + ".disable"); }
    void on_destroy() override { log_.add(tag_ + ".destroy"); }

  private:
    // Held by reference. The tests declare the log before the world, so it is destroyed after the
    // components that write to it.
    CallLog& log_;
    std::string tag_;
};

TEST(Lifecycle, ComponentOnActiveObjectRunsTheWholeOrder) {
    CallLog log;
    TestWorld world;
    auto& obj = world.create_object("a");
    obj.add_component<Probe>(log, "a");
    EXPECT_EQ(log.joined(), "a.awake,a.enable");  // at once, outside a frame

    log.clear();
    world.step(0.02f);  // exactly one physics step
    EXPECT_EQ(log.joined(), "a.start,a.fixed,a.update,a.late");

    log.clear();
    // Both closing hooks run inside destroy itself; no frame passes before the log is checked.
    world.destroy(&obj);
    EXPECT_EQ(log.joined(), "a.disable,a.destroy");
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    CallLog log;
    TestWorld world;
    // log is filled in after add_component returns. That is early enough because only update reads
    // it, and update first runs in the step below.
    struct Spawner : engine::Component {
        CallLog* log;
        bool done = false;
        void update() override {
            // One spawn only, so the second frame creates nothing and its log belongs to the first
            // "late" object alone.
            if (done) return;
            done = true;
            world().create_object("late").add_component<Probe>(*log, "late");
        }
    };
    world.create_object("spawner").add_component<Spawner>().log = &log;
    world.step(testing_support::kFrame);
    // Woken at once, started before the late pass of the same frame, first
    // updated in the next frame.
    EXPECT_EQ(log.joined(), "late.awake,late.enable,late.start,late.late");
    log.clear();
    world.step(testing_support::kFrame);
    EXPECT_EQ(log.count("late.start"), 0);
    EXPECT_EQ(log.count("late.update"), 1);
}

TEST(Lifecycle, InactiveObjectIsCreatedButNotWokenUntilActivated) {
    CallLog log;
    TestWorld world;
    auto& parent = world.create_object("parent");
    // The parent is switched off before the child exists, so the child is never active in the
    // hierarchy while its probe is being added.
    parent.set_active(false);
    auto& child = world.create_object("child", &parent.transform());
    auto& probe = child.add_component<Probe>(log, "c");
    world.run_frames(3);
    EXPECT_TRUE(log.entries.empty());
    // active_self is the object's own flag, still on; active_in_hierarchy also takes the
    // switched-off parent into account.
    EXPECT_TRUE(child.active_self());
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_FALSE(probe.is_active_and_enabled());

    parent.set_active(true);
    EXPECT_EQ(log.joined(), "c.awake,c.enable");
    // Activation runs awake and on_enable at once, but start waits for the next frame.
    world.step(testing_support::kFrame);
    EXPECT_EQ(log.count("c.start"), 1);

    log.clear();
    parent.set_active(false);
    EXPECT_EQ(log.joined(), "c.disable");
    parent.set_active(true);
    world.step(testing_support::kFrame);
    // The log was cleared before the second switch-off, so these counts cover only the
    // reactivation: on_enable repeats, awake and start do not.
    EXPECT_EQ(log.count("c.enable"), 1);
    EXPECT_EQ(log.count("c.awake"), 0);
    EXPECT_EQ(log.count("c.start"), 0);  // once only
}

TEST(Lifecycle, DisabledComponentIsAwakeButNeitherEnabledNorStarted) {
    CallLog log;
    TestWorld world;
    auto& obj = world.create_object();
    auto& probe = obj.add_component<Probe>(log, "p");
    probe.set_enabled(false);
    // add_component has already woken and enabled the probe, so this drops those entries together
    // with the one from disabling it.
    log.clear();
    world.run_frames(2);
    EXPECT_TRUE(log.entries.empty());

    probe.set_enabled(true);
    world.step(testing_support::kFrame);
    // "p.enable,p.start" is 16 characters long (8 + 1 + 7). Comparing only that much leaves out
    // the frame's later hooks, yet still shows that no second awake comes first.
    EXPECT_EQ(log.joined().substr(0, 16), "p.enable,p.start");
}

TEST(Lifecycle, TemplateIsWiredBeforeAnyComponentWakes) {
    CallLog log;
    TestWorld world;
    // A component that reads, in awake, a field the recipe sets after
    // adding it, and a sibling object the recipe creates later.
    struct Reader : engine::Component {
        CallLog* log = nullptr;
        engine::Ref<engine::GameObject> partner;
        // Both fields must be set by now: log is null until the recipe assigns it, so waking
        // inside add_component would dereference a null pointer.
        void awake() override { log->add(partner ? "partner:" + partner->name() : "partner:none"); }
    };
    // The recipe builds the whole tree and returns its root; instantiate holds back the awake
    // calls until it has returned.
    world.resources().add_template("pair", [&log](engine::World& w) -> engine::GameObject& {
        auto& root = w.create_object("root");
        auto& reader = root.add_component<Reader>();
        reader.log = &log;
        auto& other = w.create_object("other", &root.transform());
        // Set last on purpose. If the reader woke any earlier, it would log "partner:none".
        reader.partner = &other;
        return root;
    });
    auto* root = world.instantiate("pair", {1, 2, 3}, engine::Quat::identity());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.joined(), "partner:other");
    // The position passed to instantiate lands on the root that the recipe returned.
    EXPECT_EQ(root->transform().position(), (engine::Vec3{1, 2, 3}));
}

TEST(Lifecycle, UpdatesRunInCreationOrder) {
    CallLog log;
    TestWorld world;
    for (const char* name : {"first", "second", "third"})
        world.create_object(name).add_component<Probe>(log, name);
    // The first frame also runs start; clearing the log after it leaves only the hooks that repeat
    // each frame.
    world.step(testing_support::kFrame);
    log.clear();
    world.step(testing_support::kFrame);
    std::vector<std::string> updates;
    for (const auto& e : log.entries) {
        // Keeps the update pass alone, since the fixed and late passes log entries of their own.
        if (e.ends_with(".update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"first.update", "second.update", "third.update"}));
}

}  // namespace
