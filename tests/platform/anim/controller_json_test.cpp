// Reading controllers: a full one, and one clear error for each kind of
// malformed one (a missing clip or parameter included).
#include "platform/anim/controller_json.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"

namespace {

// The clips have no tracks, since a controller is checked here for names and loop flags alone. One
// loops and one does not, so a state's loop can be told from its clip's.
const char* kControllerClips =
    R"({"clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "hit", "length": 0.4}]})";

// notify starts false, so a true after parsing can only have come from the file.
struct Flag : engine::StateBehaviour {
    bool notify = false;
};

engine::StateBehaviourRegistry flag_registry() {
    engine::StateBehaviourRegistry r;
    // The factory reads its own fields through the reader it is given and returns the object
    // without checking for errors. A wrong type still fails the whole parse, with the path to the
    // field: "behaviours[0].notify: expected a boolean".
    r.add("Flag", [](engine::DataReader& fields) {
        auto f = std::make_unique<Flag>();
        f->notify = fields.boolean("notify", false);
        return f;
    });
    return r;
}

std::shared_ptr<const engine::AnimatorController> parse(const std::string& text,
                                                        std::string* error) {
    // A set of files in memory that lasts for this call alone. The tests look at a state's clip
    // after it is gone, so the controller has to keep its clips alive by itself. Names other than
    // clips.json count as files that do not exist.
    anim_test::ClipFiles files;
    files.texts["clips.json"] = kControllerClips;
    // Static so that it is built once and its address, which is handed to the parser, stays valid
    // after the call returns.
    static const engine::StateBehaviourRegistry registry = flag_registry();
    return engine::parse_controller_text(text, "u.controller.json", files.sources(&registry),
                                         error);
}

// States refer to each other by name in the file and by index once loaded. Both default_state and
// idle's transition name hurt before it is listed, so names can be looked up only after the list
// of states has been read.
TEST(ControllerJson, ReadsParametersStatesTransitionsAndBehaviours) {
    std::string error;
    auto c = parse(R"({"clips": ["clips.json"],
      "parameters": [{"name": "Hit1", "type": "trigger"}, {"name": "Dead", "type": "bool", "default": true},
                     {"name": "Speed", "type": "float", "default": 0.5}, {"name": "Mode", "type": "int", "default": 2}],
      "default_state": "hurt",
      "states": [
        {"name": "idle", "clip": "idle", "speed": 2, "speed_parameter": "Speed",
         "transitions": [{"to": "hurt", "exit_time": 0.5, "blend": 0.1, "offset": 0.25,
                          "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 2}]}]},
        {"name": "hurt", "clip": "hit", "loop": true, "behaviours": [{"type": "Flag", "notify": true}]}],
      "any_state": [{"to": "hurt", "can_transition_to_self": true,
                     "conditions": [{"parameter": "Hit1", "mode": "trigger"}, {"parameter": "Dead", "mode": "false"}]}]})",
                   &error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->parameters.size(), 4u);
    // Defaults of different types share one numeric field: true is kept as 1, the float as 0.5 and
    // the int as 2.
    EXPECT_EQ(c->parameters[1].default_value, 1);
    EXPECT_EQ(c->parameters[2].default_value, 0.5f);
    EXPECT_EQ(c->parameters[3].default_value, 2);
    // An index is the place in the file's list, counted from 0, so Speed, listed third, is 2. The
    // state's speed_parameter below holds the same index.
    EXPECT_EQ(c->parameter_index("Speed"), 2);
    EXPECT_EQ(c->default_state, c->state_index("hurt"));
    const engine::AnimatorState& idle = c->states[0];
    EXPECT_EQ(idle.clip->name, "idle");
    EXPECT_TRUE(idle.loop);  // from the clip
    EXPECT_EQ(idle.speed, 2);
    EXPECT_EQ(idle.speed_parameter, 2);
    const engine::AnimatorTransition& t = idle.transitions[0];
    EXPECT_EQ(t.target, 1);
    // Whether there is an exit time is a flag of its own, so a time of 0 does not have to stand
    // for "none".
    EXPECT_TRUE(t.has_exit_time);
    EXPECT_EQ(t.exit_time, 0.5f);
    EXPECT_EQ(t.blend, 0.1f);
    EXPECT_EQ(t.offset, 0.25f);
    EXPECT_EQ(t.conditions[0].mode, engine::ConditionMode::Equals);
    EXPECT_TRUE(c->states[1].loop);  // the state's own word wins
    ASSERT_EQ(c->states[1].behaviours.size(), 1u);
    // A dynamic_cast to a reference throws on the wrong type, so this checks that the registry
    // made a Flag as well as what it read.
    EXPECT_TRUE(dynamic_cast<Flag&>(*c->states[1].behaviours[0]).notify);
    ASSERT_EQ(c->any_state_transitions.size(), 1u);
    EXPECT_TRUE(c->any_state_transitions[0].can_transition_to_self);
    // In the file the mode is the word "false", which becomes IfNot.
    EXPECT_EQ(c->any_state_transitions[0].conditions[1].mode, engine::ConditionMode::IfNot);
}

// The rows also fix which condition modes fit which parameter: 'true' is refused for a float,
// 'trigger' for a bool and 'equals' for a float, while the good file uses 'equals' on an int. A
// transition needs conditions or an exit time, or nothing would say when to take it, but one from
// any state may not have an exit time. Limits apply to it as well: exit time 0 to 1000, blend 0 to
// 10, offset 0 to 1.
TEST(ControllerJson, RefusesMalformedControllersWithOneClearError) {
    // The smallest list of states that passes, for rows whose mistake lies elsewhere; without it
    // they would fail on "states: missing". It also shows that a state needs no clip.
    const std::string states = R"("states": [{"name": "a"}])";
    struct Case {
        // A std::string and not a pointer, because several rows are put together with + and a
        // pointer into such a temporary would dangle once the table is built.
        std::string text;
        // Part of the expected message, which may start in the middle of a path. Numbers are
        // refused by limits far inside what their types can hold: an int default of 2147483647
        // fits an int, yet the message names -1000000 to 1000000. The speed of 2147483648 likewise
        // has to give the message for 0 to 100, not overflow on the way.
        const char* error;
    } cases[] = {
        {"{", "u.controller.json: "},
        {"{}", "states: missing"},
        {R"({"states": []})", "states: needs at least one state"},
        {R"({"clips": ["none.json"], )" + states + "}",
         "clips[0]: clip file 'none.json': no such file"},
        {R"({"clips": [3], )" + states + "}", "clips[0]: expected a string"},
        {R"({"clips": ["clips.json"], "states": [{"name": "a", "clip": "kick"}]})",
         "states[0].clip: no clip named 'kick'"},
        {R"({"states": [{"name": "a", "clip": "idle"}]})",
         "no clip named 'idle'"},  // no clip files listed
        {R"({"states": [{"name": "a"}, {"name": "a"}]})",
         "states[1].name: a second state named 'a'"},
        {R"({"states": [{"name": ""}]})", "states[0].name: must not be empty"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], )" + states + "}",
         "parameters[0].type: 'vector' is not one of"},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "float"}], )" +
             states + "}",
         "parameters[1].name: a second parameter named 'p'"},
        {R"({"parameters": [{"type": "bool"}], )" + states + "}", "parameters[0].name: missing"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 0.5}], )" + states + "}",
         "parameters[0].default: expected a whole number"},
        {R"({"parameters": [{"name": "p", "type": "bool", "default": 1}], )" + states + "}",
         "parameters[0].default: expected a boolean"},
        {R"({"default_state": "b", )" + states + "}", "default_state: no state named 'b'"},
        {R"({"states": [{"name": "a", "speed": "fast"}]})", "states[0].speed: expected a number"},
        {R"({"states": [{"name": "a", "speed": 2147483648}]})",
         "states[0].speed: expected a number from 0 to 100"},
        {R"({"states": [{"name": "a", "speed": -1}]})",
         "states[0].speed: expected a number from 0"},
        {R"({"parameters": [{"name": "p", "type": "float", "default": 1e38}], )" + states + "}",
         "parameters[0].default: expected a number from -1e+06 to 1e+06"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 2147483647}], )" + states + "}",
         "parameters[0].default: expected a whole number from -1000000 to 1000000"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "greater", "threshold": -3e38}]}]}]})",
         "conditions[0].threshold: expected a number from -1e+06 to 1e+06"},
        {R"({"states": [{"name": "a", "speed_parameter": "s"}]})",
         "states[0].speed_parameter: no parameter named 's'"},
        {R"({"parameters": [{"name": "s", "type": "int"}], "states": [{"name": "a", "speed_parameter": "s"}]})",
         "'s' is not a float"},
        {R"({"states": [{"name": "a", "behaviours": [{"type": "Missing"}]}]})",
         "behaviours[0].type: no state behaviour type named 'Missing'"},
        {R"({"states": [{"name": "a", "behaviours": [{"type": "Flag", "notify": "yes"}]}]})",
         "behaviours[0].notify: expected a boolean"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b", "exit_time": 1}]}]})",
         "transitions[0].to: no state named 'b'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})",
         "a transition needs conditions or an exit time"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "exit_time": -1}]}]})",
         "exit_time: must be between 0 and 1000"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "exit_time": 1, "blend": -0.1}]}]})",
         "blend: must be between 0 and 10"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "exit_time": 1, "offset": 2}]}]})",
         "offset: must be between 0 and 1"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "true"}]}]}]})",
         "conditions[0].parameter: no parameter named 'p'"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "true"}]}]}]})",
         "'true' does not fit the float 'p'"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "trigger"}]}]}]})",
         "'trigger' does not fit the bool 'p'"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "equals", "threshold": 1}]}]}]})",
         "'equals' does not fit the float 'p'"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "above"}]}]}]})",
         "'above' is not one of"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "greater"}]}]}]})",
         "conditions[0].threshold: missing"},
        {R"({"parameters": [{"name": "p", "type": "trigger"}], "states": [{"name": "a"}], "any_state": [{"to": "a", "exit_time": 1, "conditions": [{"parameter": "p", "mode": "trigger"}]}]})",
         "any_state[0].exit_time: an any-state transition has no exit time"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so an old message cannot pass for a new one.
        std::string error;
        // A refused file gives null and not a half-filled controller, so a caller has one thing to
        // test.
        EXPECT_EQ(parse(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
        // The message starts with the controller's name even when the trouble is in a file it
        // lists: the row for none.json names the controller first, then clips[0], then the clip
        // file.
        EXPECT_EQ(error.rfind("u.controller.json", 0), 0u) << error;
    }
}

}  // namespace
