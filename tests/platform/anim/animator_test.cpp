// The animator's state machine: transitions, triggers, exit times, events
// and behaviours, on small controllers built in the tests.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/core/log.h"

namespace {

using anim_test::Scene;

// Runs Animator frame by frame on controllers written as JSON and watches three things: the
// current state, the pose of the bones and the log of events received by the model. Most tests
// share the four clips here and the controller below; the others build a smaller machine for one
// rule. A step first looks for a transition, then advances the clip and fires the events it
// passes. Frame lengths are chosen so that the step in which something must happen can be worked
// out by hand.
const char* kClips = R"({"clips": [
  {"name": "idle", "length": 1.0, "loop": true,
   "tracks": [{"target": "arm", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]},
  {"name": "attack", "length": 0.5,
   "events": [{"time": 0.2, "function": "Hit"}, {"time": 0.5, "function": "Ready"}]},
  {"name": "guard", "length": 0.4, "loop": true},
  {"name": "walk", "length": 1.0, "loop": true,
   "events": [{"time": 0.25, "function": "Count", "int": 1}, {"time": 0.75, "function": "Count", "int": 2}]}
]})";

// Guard is reached from any state, while Attack is listened for in idle alone. Idle and walk meet
// at -0.1 and 0.1: outside that band idle goes to walk, strictly inside it walk goes back. Speed
// also sets how fast walk plays, so a negative value runs it backwards. Attack leaves by its exit
// time and has no condition.
const char* kController = R"({"clips": ["clips.json"],
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Guard", "type": "bool"},
                 {"name": "Speed", "type": "float"}],
  "default_state": "idle",
  "states": [
    {"name": "idle", "clip": "idle", "transitions": [
      {"to": "attack", "conditions": [{"parameter": "Attack", "mode": "trigger"}]},
      {"to": "walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
      {"to": "walk", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": -0.1}]}]},
    {"name": "attack", "clip": "attack", "transitions": [{"to": "idle", "exit_time": 1.0}]},
    {"name": "walk", "clip": "walk", "speed_parameter": "Speed", "transitions": [
      {"to": "idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1},
                                    {"parameter": "Speed", "mode": "greater", "threshold": -0.1}]}]},
    {"name": "guard", "clip": "guard", "transitions": [
      {"to": "idle", "conditions": [{"parameter": "Guard", "mode": "false"}]}]}],
  "any_state": [{"to": "guard", "conditions": [{"parameter": "Guard", "mode": "true"}]}]
})";

struct AnimatorTest : ::testing::Test {
    Scene scene;
    // Bound to the scene's animator, so scene has to be declared first: members are built in that
    // order.
    engine::Animator& animator = *scene.animator;
    void SetUp() override { animator.set_controller(anim_test::controller(kClips, kController)); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAtOnce) {
    EXPECT_EQ(animator.current_state_name(), "idle");
    EXPECT_TRUE(animator.is_in_state("idle"));
    EXPECT_FALSE(animator.is_in_state("idle", 1));  // one layer only
    EXPECT_FALSE(animator.is_in_state("attack"));
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    animator.set_trigger("Attack");
    // Read through get_bool, a trigger is true while it is still waiting to be used.
    EXPECT_TRUE(animator.get_bool("Attack"));
    scene.run(1);
    EXPECT_EQ(animator.current_state_name(), "attack");
    EXPECT_FALSE(animator.get_bool("Attack"));
    // 40 frames are about 0.67 s, longer than the attack's 0.5 s, so a trigger left behind would
    // have started a second one by now.
    scene.run(40);  // the attack ends and nothing plays it again
    EXPECT_EQ(animator.current_state_name(), "idle");
}

TEST_F(AnimatorTest, TriggerNoTransitionWaitsForIsDropped) {
    animator.set_trigger("Attack");
    scene.run(1);
    animator.set_trigger("Attack");  // attack has no transition on it
    EXPECT_TRUE(animator.get_bool("Attack"));
    scene.run(1);
    EXPECT_FALSE(animator.get_bool("Attack"));
    scene.run(40);  // so no second attack starts when the first ends
    EXPECT_EQ(animator.current_state_name(), "idle");
    // A count of Hit tells one attack from two, which the final state cannot do.
    EXPECT_EQ(scene.log.count("Hit"), 1);
}

TEST_F(AnimatorTest, PendingTriggersAreDroppedWhenTheStateIsLeft) {
    animator.set_trigger("Attack");
    animator.set_bool("Guard", true);  // the any-state guard goes first
    scene.run(1);
    EXPECT_EQ(animator.current_state_name(), "guard");
    EXPECT_FALSE(animator.get_bool("Attack"));
    animator.set_bool("Guard", false);
    // Long enough for a surviving trigger to take idle on to attack, and at about 0.08 s too short
    // for that attack to end unseen.
    scene.run(5);
    EXPECT_EQ(animator.current_state_name(), "idle");  // the old order is not carried out
}

// The other side of dropping unused triggers: a transition out of the current state does wait for
// this one, just not yet. One step before the trigger and three after bring the clip to 0.4, so Go
// must still be set; the fifth step reaches 0.5 and uses it up.
TEST(AnimatorTriggers, TriggerAnExitTimeHoldsBackStaysSetUntilUsed) {
    Scene s;
    s.animator->set_controller(anim_test::controller(
        R"({"clips": [{"name": "c", "length": 1, "loop": true}]})",
        R"({"clips": ["clips.json"], "parameters": [{"name": "Go", "type": "trigger"}], "states": [
            {"name": "a", "clip": "c", "transitions": [
                {"to": "b", "exit_time": 0.5, "conditions": [{"parameter": "Go", "mode": "trigger"}]}]},
            {"name": "b", "clip": "c"}]})"));
    s.run(1, 0.1f);
    s.animator->set_trigger("Go");
    s.run(3, 0.1f);
    EXPECT_TRUE(s.animator->is_in_state("a"));
    EXPECT_TRUE(s.animator->get_bool("Go"));
    s.run(1, 0.1f);  // 0.5 reached in this step
    EXPECT_TRUE(s.animator->is_in_state("b"));
    EXPECT_FALSE(s.animator->get_bool("Go"));
}

TEST_F(AnimatorTest, FloatThresholdsAreStrict) {
    struct Case {
        float speed;
        const char* state;
    } cases[] = {{0.05f, "idle"}, {0.1f, "idle"},  {0.11f, "walk"},
                 {-0.1f, "idle"}, {-0.2f, "walk"}, {3.0f, "walk"}};
    for (const Case& c : cases) {
        // Puts the machine back into idle, since an earlier case may have left it in walk. Speed
        // is replaced before the next frame, so the old value is not acted upon.
        animator.play("idle");
        animator.set_float("Speed", c.speed);
        scene.run(1);
        EXPECT_EQ(animator.current_state_name(), c.state) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    animator.set_bool("Guard", true);
    scene.run(1);
    EXPECT_EQ(animator.current_state_name(), "guard");
    // Six frames in all are 0.1 s of a 0.4 s loop, so the time cannot have wrapped and a smaller
    // value could only mean a restart. Guard stays true throughout, so the any-state condition
    // holds in each of these frames.
    float t = animator.normalized_time();
    scene.run(5);
    EXPECT_GT(animator.normalized_time(), t);  // still the same pass, not restarted
    animator.set_bool("Guard", false);
    scene.run(1);
    EXPECT_EQ(animator.current_state_name(), "idle");
}

TEST_F(AnimatorTest, ExitTimeHandsOverMidFrameAndTheNextStatePlaysTheRest) {
    animator.set_trigger("Attack");
    scene.run(1, 0.3f);  // attack at 0.3 of its 0.5 s
    EXPECT_EQ(animator.current_state_name(), "attack");
    scene.run(1, 0.3f);  // reaches the end after 0.2 s; idle plays 0.1 s
    EXPECT_EQ(animator.current_state_name(), "idle");
    EXPECT_NEAR(animator.state_time(), 0.1f, 1e-4f);
    // Ready sits at 0.5 s, exactly where the state is left. It must fire before the hand-over
    // takes effect.
    EXPECT_EQ(scene.log.joined(), "Hit,Ready");
}

TEST_F(AnimatorTest, FrozenTimeFreezesTheMachine) {
    scene.world.time().set_time_scale(0);
    animator.set_trigger("Attack");
    float t = animator.state_time();
    // Ten frames without scaled time must neither use the trigger nor drop it as unwanted; it is
    // acted on in the first frame that moves again.
    scene.run(10);
    EXPECT_EQ(animator.current_state_name(), "idle");
    EXPECT_EQ(animator.state_time(), t);
    scene.world.time().set_time_scale(1);
    scene.run(1);
    EXPECT_EQ(animator.current_state_name(), "attack");
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameSteps) {
    // 2.9 s of scaled time at speed 1 and 11.6 passes at speed 4.
    struct Case {
        // Speed 1 runs 2.9 passes: 0.25 is met in three of them and 0.75 in three. Speed 4 runs
        // 11.6 passes: 0.25 is met 12 times, the last at 11.25, but 0.75 only 11 times, as 11.75
        // is not reached.
        float speed, dt, time_scale;
        int frames;
        int first, second;
    } cases[] = {
        {1, 1.0f / 60, 1, 174, 3, 3}, {1, 0.29f, 1, 10, 3, 3},   {1, 0.29f, 0.5f, 20, 3, 3},
        {1, 0.145f, 2, 10, 3, 3},     {4, 0.29f, 1, 10, 12, 11}, {4, 1.0f / 60, 1, 174, 12, 11},
    };
    for (const Case& c : cases) {
        // A new scene for each case, because the counts are taken over the whole log. At speed 4 a
        // 0.29 s frame covers 1.16 passes, so a single step may have to fire the same event twice.
        Scene s;
        s.animator->set_controller(anim_test::controller(kClips, kController));
        s.animator->set_float("Speed", c.speed);
        s.world.time().set_time_scale(c.time_scale);
        s.run(c.frames, c.dt);
        EXPECT_EQ(s.log.count("Count:1"), c.first) << "dt " << c.dt << " scale " << c.time_scale;
        EXPECT_EQ(s.log.count("Count:2"), c.second) << "dt " << c.dt << " scale " << c.time_scale;
    }
}

TEST_F(AnimatorTest, TimeScaleChangesBetweenFramesKeepEventsExact) {
    animator.set_float("Speed", 1);
    scene.run(1, 0.2f);                        // walk at 0.2
    scene.world.time().set_time_scale(0.25f);  // 0.3 real s = 0.075 scaled
    scene.run(1, 0.3f);                        // 0.275: passes 0.25
    EXPECT_EQ(scene.log.joined(), "Count:1");
    scene.world.time().set_time_scale(4);
    // 1.2 scaled in frames of 0.3 scaled (a frame's scaled step is capped at
    // a third of a second): to 1.475, past 0.75 and the next pass's 0.25.
    scene.run(4, 0.075f);
    // The order counts as well as the number: 0.75 belongs to the first pass and the second
    // Count:1 to the one after it.
    EXPECT_EQ(scene.log.joined(), "Count:1,Count:2,Count:1");
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardsAndMeetsEventsInReverse) {
    animator.set_float("Speed", -1);
    scene.run(1, 0.1f);  // enters walk and wraps to 0.9 at once
    // The three steps end at 0.6, 0.3 and 0.0, so 0.75 is met in the first and 0.25 in the third.
    scene.run(3, 0.3f);  // 0.9 -> 0.0: meets 0.75, then 0.25
    EXPECT_EQ(scene.log.joined(), "Count:2,Count:1");
}

TEST_F(AnimatorTest, StateLeftBeforeAnEventsTimeNeverFiresIt) {
    animator.set_trigger("Attack");
    scene.run(1, 0.1f);
    animator.set_bool("Guard", true);  // left at 0.1 s, before the hit at 0.2 s
    // A whole second, twice the attack's length, so an event still running on the old clip's time
    // would have shown itself.
    scene.run(10, 0.1f);
    EXPECT_EQ(animator.current_state_name(), "guard");
    EXPECT_EQ(scene.log.count("Hit"), 0);
    EXPECT_EQ(scene.log.count("Ready"), 0);
}

TEST_F(AnimatorTest, PoseFollowsTheClipAndRestsWhereAStateDoesNotAnimate) {
    scene.run(1, 0.25f);
    engine::Vec3 euler = scene.arm->transform().local_euler_angles();
    // The clip turns the arm from 0 to 90 degrees in one second, so 0.25 s gives 22.5.
    EXPECT_NEAR(euler.y, 22.5f, 0.5f);  // a quarter of the way to 90 degrees
    animator.set_trigger("Attack");
    scene.run(1, 0.1f);  // attack does not move the arm: it rests
    // Compares rotations by the angle between them, as one rotation can be written in more than
    // one way as Euler angles or as a quaternion.
    EXPECT_NEAR(
        engine::angle_degrees(scene.arm->transform().local_rotation(), engine::Quat::identity()), 0,
        0.01f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseItLeft) {
    scene.run(1, 0.3f);                   // arm at 27 degrees
    animator.cross_fade("attack", 0.2f);  // attack leaves the arm at rest
    EXPECT_TRUE(animator.in_transition());
    // No time has passed since the fade began, so the arm must still be where idle left it; a jump
    // here would be visible on screen.
    EXPECT_NEAR(scene.arm->transform().local_euler_angles().y, 27, 0.5f);
    scene.run(1, 0.1f);  // half way: smoothstep(0.5) = 0.5 of the way to rest
    EXPECT_NEAR(scene.arm->transform().local_euler_angles().y, 13.5f, 0.5f);
    // 0.1 + 0.15 = 0.25 s is past the 0.2 s fade but well within the 0.5 s attack, so the fade is
    // over and attack is still playing.
    scene.run(1, 0.15f);
    EXPECT_FALSE(animator.in_transition());
    EXPECT_NEAR(
        engine::angle_degrees(scene.arm->transform().local_rotation(), engine::Quat::identity()), 0,
        0.01f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceEvenWhileFrozen) {
    scene.world.time().set_time_scale(0);
    animator.play("idle", 0.5f);
    // No frame is run: play writes the pose itself. Half way through the clip the arm stands at 45
    // degrees.
    EXPECT_NEAR(scene.arm->transform().local_euler_angles().y, 45, 0.5f);
    animator.play("walk");
    EXPECT_EQ(animator.current_state_name(), "walk");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    engine::LogCapture capture;
    animator.set_trigger("Nope");
    animator.set_trigger("Nope");
    // A known name of the wrong type is reported differently from an unknown one, so the message
    // says which mistake was made.
    animator.set_bool("Speed", true);  // a float
    animator.play("nowhere");
    EXPECT_EQ(capture.count("no parameter named 'Nope'"), 1);
    EXPECT_EQ(capture.count("'Speed' is a float, not a bool"), 1);
    EXPECT_EQ(capture.count("no state named 'nowhere'"), 1);
    EXPECT_FALSE(animator.get_bool("Nope"));
    // None of the refused calls may have moved the machine.
    EXPECT_EQ(animator.current_state_name(), "idle");
}

TEST_F(AnimatorTest, NotANumberSpeedDoesNotStopTheClip) {
    animator.set_float("Speed", std::nanf(""));
    // The value is turned into 0 as it is set. Kept as it is, it would fail every less and greater
    // test and, as the speed of walk, would spoil the clip's time.
    EXPECT_EQ(animator.get_float("Speed"), 0);
}

// ---------------------------------------------------------------- conditions

TEST(AnimatorConditions, EachModeAgainstItsParameter) {
    // One row is one condition on the only transition, from a to b. The rows equal to the
    // threshold (0.5 for float) pin down that greater and less are strict. For triggers and bools,
    // value means set or not set and the threshold plays no part.
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        float value;
        bool taken;
    } cases[] = {
        {"trigger", "trigger", 0, 1, true},     {"trigger", "trigger", 0, 0, false},
        {"bool", "true", 0, 1, true},           {"bool", "true", 0, 0, false},
        {"bool", "false", 0, 0, true},          {"bool", "false", 0, 1, false},
        {"float", "greater", 0.5f, 0.6f, true}, {"float", "greater", 0.5f, 0.5f, false},
        {"float", "less", 0.5f, 0.4f, true},    {"float", "less", 0.5f, 0.5f, false},
        {"int", "equals", 2, 2, true},          {"int", "equals", 2, 3, false},
        {"int", "not_equal", 2, 3, true},       {"int", "not_equal", 2, 2, false},
        {"int", "greater", 2, 3, true},         {"int", "less", 2, 3, false},
    };
    for (const Case& c : cases) {
        // The states have no clip, so nothing but the condition can decide whether the transition
        // is taken.
        std::string controller =
            std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type +
            R"("}], "states": [{"name": "a", "transitions": [{"to": "b", "conditions": [
            {"parameter": "p", "mode": ")" +
            c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
            R"(}]}]}, {"name": "b"}]})";
        Scene s;
        s.animator->set_controller(anim_test::controller(R"({"clips": []})", controller));
        std::string type = c.type;
        // A trigger can only be set, so the row with 0 simply leaves it alone.
        if (type == "trigger" && c.value != 0) s.animator->set_trigger("p");
        if (type == "bool") s.animator->set_bool("p", c.value != 0);
        if (type == "float") s.animator->set_float("p", c.value);
        if (type == "int") s.animator->set_integer("p", static_cast<int>(c.value));
        s.run(1);
        EXPECT_EQ(s.animator->is_in_state("b"), c.taken)
            << c.type << " " << c.mode << " " << c.value;
    }
}

TEST(AnimatorConditions, StatesThatHandOverAtOnceCannotSpin) {
    // a <-> b with exit time 0: each advance stops after a few hand-overs.
    Scene s;
    s.animator->set_controller(anim_test::controller(R"({"clips": [{"name": "c", "length": 0.5}]})",
                                                     R"({"clips": ["clips.json"], "states": [
            {"name": "a", "clip": "c", "transitions": [{"to": "b", "exit_time": 0}]},
            {"name": "b", "clip": "c", "transitions": [{"to": "a", "exit_time": 0}]}]})"));
    // What is tested is that this call returns: hand-overs without a limit would keep the first
    // frame from ending. Which state it stops in is left open.
    s.run(3);
    EXPECT_TRUE(s.animator->is_in_state("a") || s.animator->is_in_state("b"));
}

// ---------------------------------------------------------------- behaviours and re-entry

struct Recorder : engine::StateBehaviour {
    // Has no initial value: the factory in the test sets it before the behaviour is used.
    testing_support::CallLog* log;
    bool send_ready = false;
    void on_state_enter(engine::Animator&, const engine::AnimatorState& s) override {
        log->add("enter:" + s.name);
    }
    void on_state_exit(engine::Animator& a, const engine::AnimatorState& s) override {
        log->add("exit:" + s.name);
        // Goes to the animated object, so the probe on the model logs it just like an event from a
        // clip.
        if (send_ready) a.game_object().send_message("Ready");
    }
};

TEST(AnimatorBehaviours, AreToldOfEveryStateEnteredAndLeft) {
    testing_support::CallLog behaviour_log;
    engine::StateBehaviourRegistry registry;
    // Called for a behaviour whose type is "Recorder"; fields gives access to the rest of its
    // entry, here send_ready. The log is held by reference, so it has to outlive the behaviours,
    // and being declared before the scene it does.
    registry.add("Recorder", [&](engine::DataReader& fields) {
        auto r = std::make_unique<Recorder>();
        r->log = &behaviour_log;
        r->send_ready = fields.boolean("send_ready", false);
        return r;
    });
    Scene s;
    std::string controller = kController;
    std::string attack = R"({"name": "attack", "clip": "attack", )";
    // Inserts the behaviour into a copy of the shared controller. The text searched for must match
    // the attack line above character for character: if it is not found, replace throws.
    controller.replace(controller.find(attack), attack.size(),
                       attack + R"("behaviours": [{"type": "Recorder", "send_ready": true}], )");
    s.animator->set_controller(anim_test::controller(kClips, controller, &registry));
    s.animator->set_trigger("Attack");
    s.run(1, 0.1f);
    s.animator->set_bool("Guard", true);  // left early: the exit still reports
    s.run(1, 0.1f);
    EXPECT_EQ(behaviour_log.joined(), "enter:attack,exit:attack");
    // The clip's own Ready is at 0.5 s and attack is left at 0.1 s, so this one can only come from
    // the behaviour's exit.
    EXPECT_EQ(s.log.joined(), "Ready");
}

// Destroys its own object from inside the event, while the animator that sent the event is still
// in its step.
struct Destroyer : engine::Component {
    static void register_messages(engine::MessageTable& t) { t.on("Hit", &Destroyer::Hit); }
    void Hit() { world().destroy(&game_object()); }
};

TEST(AnimatorReentry, AnEventThatDestroysTheModelEndsTheStep) {
    Scene s;
    s.model->add_component<Destroyer>();
    s.animator->set_controller(anim_test::controller(kClips, kController));
    s.animator->set_trigger("Attack");
    s.run(3, 0.3f);
    // The log belongs to the scene and outlives the model. The model and animator pointers must
    // not be used after the run.
    EXPECT_EQ(s.log.joined(), "Hit");  // Ready, later in the same frame, is gone with it
}

// Changes state from inside an event, while the animator is still walking through the old clip's
// events.
struct Jumper : engine::Component {
    engine::Animator* animator = nullptr;
    static void register_messages(engine::MessageTable& t) { t.on("Hit", &Jumper::Hit); }
    void Hit() { animator->play("guard"); }
};

TEST(AnimatorReentry, AnEventThatChangesStateStopsTheOldPass) {
    Scene s;
    s.model->add_component<Jumper>().animator = s.animator;
    s.animator->set_controller(anim_test::controller(kClips, kController));
    s.animator->set_trigger("Attack");
    s.run(1, 0.1f);
    s.run(1, 0.3f);  // passes the hit (0.2) and the end (0.5) in one frame
    EXPECT_EQ(s.log.joined(), "Hit");
    // The Guard parameter is false, so one more step would take guard on to idle; the check has to
    // come straight after the frame that jumped.
    EXPECT_EQ(s.animator->current_state_name(), "guard");
}

TEST(AnimatorReentry, AnEventNobodyAnswersIsLoggedOnce) {
    engine::LogCapture capture;
    // Put together by hand because the probe in Scene would answer Count.
    testing_support::TestWorld world;
    world.add_service<engine::AnimationService>();
    auto& model = world.create_object("model");
    auto& animator = model.add_component<engine::Animator>();
    animator.set_controller(anim_test::controller(kClips, kController));
    animator.set_float("Speed", 2);
    // Two seconds at speed 2 are four passes with two events each, so eight unanswered events must
    // give a single line.
    world.run_frames(120);
    EXPECT_EQ(capture.count("no component answers the animation event 'Count'"), 1);
}

}  // namespace

TEST(AnimatorPose, ABoneDestroyedMidPlayIsLeftAloneAndTheOthersStillMove) {
    Scene scene;
    // A second bone with the same keys as the arm, added before the controller is set, so one can
    // go while the other shows that the pose is still written.
    engine::GameObject& leg = scene.world.create_object("leg", &scene.model->transform());
    const char* clips = R"({"clips": [{"name": "idle", "length": 1.0, "loop": true, "tracks": [
      {"target": "arm", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]},
      {"target": "leg", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]}]})";
    const char* controller = R"({"clips": ["clips.json"], "default_state": "idle",
      "states": [{"name": "idle", "clip": "idle"}]})";
    scene.animator->set_controller(anim_test::controller(clips, controller));
    scene.run(1, 0.25f);
    EXPECT_NEAR(leg.transform().local_euler_angles().y, 22.5f, 0.5f);
    // Gone (and its memory given back at the end of the frame): the pose
    // must not write into it in the frames after.
    scene.world.destroy(scene.arm);
    // Two frames, so that at least one runs after the arm's memory has been given back. The clip
    // moves from 0.25 to 0.75, which puts the leg at 0.75 * 90 = 67.5 degrees.
    scene.run(2, 0.25f);
    EXPECT_NEAR(leg.transform().local_euler_angles().y, 67.5f, 0.5f);
}
