// The world's lists of components by type: who is in them after adds,
// destroys, deactivation and scene changes, and which components the frame
// calls at all.
#include "platform/core/component_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::TestWorld;

// An interface that does not sit first in its implementers, so its address
// differs from the component's.
struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
};

struct Plain : engine::Component {};
struct Labelled : engine::Component, Named {
    const char* text = "";
    const char* label() const override { return text; }
};
struct LabelledPlain : Plain, Named {
    const char* label() const override { return "lp"; }
};

template <class T>
std::vector<T*> listed(engine::World& world, bool include_inactive = false) {
    std::vector<T*> out;
    for (T* t : world.components_of<T>(include_inactive)) out.push_back(t);
    return out;
}

std::vector<const char*> labels(engine::World& world) {
    std::vector<const char*> out;
    for (Named* n : world.components_of<Named>()) out.push_back(n->label());
    return out;
}

TEST(ComponentRegistry, ListsHoldOldAndNewMembersInCreationOrder) {
    TestWorld world;
    auto& a = world.create_object("a").add_component<Labelled>();
    a.text = "a";
    auto& p = world.create_object("p").add_component<Plain>();
    // First ask: made by one scan of what exists.
    EXPECT_EQ(labels(world), (std::vector<const char*>{"a"}));
    EXPECT_EQ(listed<Plain>(world), (std::vector<Plain*>{&p}));

    auto& lp = world.create_object("lp").add_component<LabelledPlain>();
    auto& b = world.create_object("b").add_component<Labelled>();
    b.text = "b";
    // Newcomers join every list of a type they are, the interface's address
    // the right one.
    EXPECT_EQ(labels(world), (std::vector<const char*>{"a", "lp", "b"}));
    EXPECT_EQ(listed<Plain>(world), (std::vector<Plain*>{&p, &lp}));
    EXPECT_EQ(world.find_object_of_type<Named>(), static_cast<Named*>(&a));
    EXPECT_EQ(world.find_objects_of_type<Labelled>().size(), 2u);
}

TEST(ComponentRegistry, DestroyedLeaveAtOnceInactiveOnlyWhenAsked) {
    TestWorld world;
    auto& first = world.create_object("first").add_component<Plain>();
    auto& second_object = world.create_object("second");
    auto& second = second_object.add_component<Plain>();
    auto& third = world.create_object("third").add_component<Plain>();
    ASSERT_EQ(listed<Plain>(world).size(), 3u);

    world.destroy(&first.game_object());
    EXPECT_EQ(listed<Plain>(world), (std::vector<Plain*>{&second, &third}));  // before reclaim
    second_object.set_active(false);
    EXPECT_EQ(listed<Plain>(world), (std::vector<Plain*>{&third}));
    EXPECT_EQ(listed<Plain>(world, true), (std::vector<Plain*>{&second, &third}));

    world.run_frames(2);  // reclaimed: the list no longer points at freed memory
    world.destroy(&third);
    world.run_frames(1);
    EXPECT_TRUE(world.components_of<Plain>().empty());
    EXPECT_EQ(listed<Plain>(world, true), (std::vector<Plain*>{&second}));
}

TEST(ComponentRegistry, AComponentMadeWhileWalkingIsVisitedNextTime) {
    TestWorld world;
    world.create_object("seed").add_component<Plain>();
    int visited = 0;
    for (Plain* p : world.components_of<Plain>()) {
        ++visited;
        p->game_object().add_component<Plain>();
    }
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(listed<Plain>(world).size(), 2u);
}

TEST(ComponentRegistry, StructureVersionMovesWithWhatCachedLookupsDependOn) {
    TestWorld world;
    auto& o = world.create_object("o");
    auto& child = world.create_object("child");
    auto& c = o.add_component<Plain>();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add", [&] { o.add_component<Plain>(); }},
        {"disable", [&] { c.set_enabled(false); }},
        {"enable", [&] { c.set_enabled(true); }},
        {"tag", [&] { o.set_tag("MainCamera"); }},
        {"deactivate", [&] { o.set_active(false); }},
        {"re-parent", [&] { child.transform().set_parent(&o.transform()); }},
        {"destroy", [&] { world.destroy(&c); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = world.structure_version();
        change();
        EXPECT_GT(world.structure_version(), before) << what;
    }
    const auto steady = world.structure_version();
    world.run_frames(3);
    EXPECT_EQ(world.structure_version(), steady);  // frames alone change nothing
}

// The frame calls a hook only on components whose class has one, including
// one it inherits from a base other than Component.
TEST(ComponentRegistry, OnlyComponentsWithAHookAreCalledForIt) {
    CallLog log;
    TestWorld world;
    struct Updates : engine::Component {
        CallLog* log = nullptr;
        void update() override { log->add("update"); }
    };
    struct InheritsUpdate : Updates {
        void late_update() override { log->add("late"); }
    };
    auto& o = world.create_object("o");
    o.add_component<Plain>();
    o.add_component<Updates>().log = &log;
    o.add_component<InheritsUpdate>().log = &log;
    world.run_frames(1);
    EXPECT_EQ(log.joined(), "update,update,late");
}

}  // namespace
