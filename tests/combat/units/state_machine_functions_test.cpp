// StateMachineFunctions on a small controller: leaving its state sends
// "Ready" to the animator's object, and only when asked to.
#include "combat/units/state_machine_functions.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/controller_json.h"
#include "support/test_world.h"

namespace {

// Sits beside the animator on the same object and counts the "Ready" messages sent there.
struct ReadyProbe : engine::Component {
    int readies = 0;
    static void register_messages(engine::MessageTable& t) { t.on("Ready", &ReadyProbe::Ready); }
    void Ready() { ++readies; }
};

// Builds a two-state controller: the "Defend" trigger leads from idle to defend, and the end of
// the 0.3 s clip leads back. The notify text is pasted into the behaviour's JSON straight after
// its type, so it must be empty or begin with a comma.
std::shared_ptr<const engine::AnimatorController> controller(const std::string& notify) {
    engine::StateBehaviourRegistry registry;
    // Has to come before the parse, which looks up "StateMachineFunctions" by name in this
    // registry.
    kravok::register_state_machine_functions(registry);
    engine::ControllerSources sources;
    sources.clips = [](const std::string&, std::string*) {
        return std::make_shared<const engine::ClipLibrary>(
            std::vector<engine::AnimationClip>{{"defend", 0.3f, false, {}, {}}});
    };
    sources.behaviours = &registry;
    std::string error;
    auto c = engine::parse_controller_text(R"({"clips": ["c.json"],
        "parameters": [{"name": "Defend", "type": "trigger"}, {"name": "Idle", "type": "trigger"}],
        "states": [{"name": "idle", "transitions": [{"to": "defend", "conditions": [{"parameter": "Defend", "mode": "trigger"}]}]},
                   {"name": "defend", "clip": "defend", "behaviours": [{"type": "StateMachineFunctions")" +
                                               notify + R"(}],
                    "transitions": [{"to": "idle", "exit_time": 1}]}]})",
                                           "enemy.json", sources, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

struct Case {
    const char* fields;
    int readies;
};

TEST(StateMachineFunctions, LeavingTheStateSendsReadyWhenAsked) {
    // The last row leaves the field out, which must count as not asked.
    Case cases[] = {{R"(, "NotifyAnimatorOnFinish": true)", 1},
                    {R"(, "NotifyAnimatorOnFinish": false)", 0},
                    {"", 0}};
    for (const Case& c : cases) {
        // A fresh world for each row, so no count or pending trigger carries over.
        testing_support::TestWorld world;
        world.add_service<engine::AnimationService>();
        auto& model = world.create_object("model");
        auto& probe = model.add_component<ReadyProbe>();
        auto& animator = model.add_component<engine::Animator>();
        animator.set_controller(controller(c.fields));
        animator.set_trigger("Defend");
        // Five frames at 60 a second are about 0.08 s, still inside the 0.3 s clip; the 30 that
        // follow take it past the end and back to idle.
        world.run_frames(5);
        EXPECT_TRUE(animator.is_in_state("defend"));
        EXPECT_EQ(probe.readies, 0) << c.fields;  // entering says nothing
        world.run_frames(30);
        EXPECT_TRUE(animator.is_in_state("idle"));
        EXPECT_EQ(probe.readies, c.readies) << c.fields;
    }
}

TEST(StateMachineFunctions, NobodyNeedAnswerTheReady) {
    testing_support::TestWorld world;
    world.add_service<engine::AnimationService>();
    // The object carries an animator and nothing that registers "Ready", so the message finds no
    // handler.
    auto& animator = world.create_object("model").add_component<engine::Animator>();
    animator.set_controller(controller(R"(, "NotifyAnimatorOnFinish": true)"));
    animator.set_trigger("Defend");
    world.run_frames(40);  // no receiver: no error, no crash
    EXPECT_TRUE(animator.is_in_state("idle"));
}

}  // namespace
