// The unit animator bridge: the showcase and walk-in guards, forwarding to
// the logic, the push's velocity over physics steps, and the death blink.

#include "combat/units/unit_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/fighter_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderers.h"

namespace {

using engine::Vec3;
using fighter_scene::FighterScene;
using kravok::DIRECTION;
using kravok::UNITSTATE;

// ---- the showcase scene (build index 0) ----

struct Showcase {
    // Declared before the pointers into it. They stay null until the scene has been built, since
    // build() is what fills them in.
    testing_support::TestWorld world{3};
    int effects = 0;
    kravok::UnitAnimator* bridge = nullptr;
    engine::Animator* animator = nullptr;

    Showcase() {
        world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
        auto& anim = world.add_service<engine::AnimationService>();
        // The behaviour types are registered before the load because build() reads the fighter's
        // controller.
        kravok::register_state_machine_functions(anim.behaviours());
        engine::SceneDefinition scene;
        scene.name = "showcase";
        // Index 0 is what makes the bridge take this scene for the showcase; the tests rely on
        // in_showcase() being true.
        scene.build_index = 0;
        scene.build = [this](engine::World& w) { build(w); };
        world.scenes().register_scene(scene);
        world.scenes().load("showcase");
        world.run_frames(1);
    }
    void build(engine::World& w) {
        w.create_object("Listener").add_component<engine::AudioListener>();
        engine::GameObject& root = w.create_object("Fighter");
        root.set_tag("Player");
        root.add_component<engine::AudioSource>();
        // Animator and bridge share the model object, where the clip's events arrive, while the
        // tag and the audio source sit on the root above it.
        engine::GameObject& model = w.create_object("Model", &root.transform());
        fighter_scene::add_bones(w, model);
        animator = &model.add_component<engine::Animator>();
        animator->set_controller(engine::controller_asset(w, "anim/fighter.controller.json"));
        bridge = &model.add_component<kravok::UnitAnimator>();
        // The samples are all zero; only the clip names matter, because heard() looks for them in
        // the recording.
        bridge->kick_sound = engine::AudioClip::make("kick", 100, 1, std::vector<float>(100));
        bridge->hit_sound = engine::AudioClip::make("hit", 100, 1, std::vector<float>(100));
        bridge->HitEffect =
            engine::Template("Spark", [this](engine::World& ww) -> engine::GameObject& {
                ++effects;
                return ww.create_object("Spark");
            });
    }
    // Counts the plays of a clip since the world began, not since the last call, so a test that
    // asks twice gets a running total.
    int heard(const std::string& clip) {
        int n = 0;
        for (const auto& c : world.service<engine::AudioSystem>()->recording()->played_clips())
            n += c == clip;
        return n;
    }
};

// The passes start at 0, 0.3 and 0.6 s, so the hit frames fall at 0.26, 0.56 and 0.86 s. The kick
// sounds on all three, but the hit sound and spark are held back for a second after the first. The
// fourth pass starts at 1.1 s and hits at 1.36 s, which is 1.1 s after the first, so the spark
// shows again.
TEST(UnitAnimatorShowcase, ThreeHitFramesInASecondShowOneHitAndThreeKicks) {
    Showcase s;
    ASSERT_TRUE(s.bridge->in_showcase());
    // The ground punch clip's hit frame comes 0.26 s into each pass.
    for (int i = 0; i < 3; ++i) {
        s.animator->play("gp");
        s.world.run_seconds(0.3f);
    }
    EXPECT_EQ(s.effects, 1);
    EXPECT_EQ(s.heard("hit"), 1);
    EXPECT_EQ(s.heard("kick"), 3);
    s.world.run_seconds(0.2f);  // a second after the first
    s.animator->play("gp");
    s.world.run_seconds(0.3f);
    EXPECT_EQ(s.effects, 2);
}

TEST(UnitAnimatorShowcase, OutsideTheGroundPunchOnlyTheKickSoundPlays) {
    Showcase s;
    s.animator->play("punch1");
    s.world.run_seconds(0.3f);
    EXPECT_EQ(s.effects, 0);
    EXPECT_EQ(s.heard("kick"), 1);
}

TEST(UnitAnimatorShowcase, ParametersAndEffectsAreIgnored) {
    Showcase s;
    s.bridge->SetAnimatorTrigger("Punch1");
    s.bridge->SetAnimatorBool("Defend", true);
    // A trigger is read through get_bool as well: false means it was never set.
    EXPECT_FALSE(s.animator->get_bool("Punch1"));
    EXPECT_FALSE(s.animator->get_bool("Defend"));
    s.bridge->ShowHitEffect();
    EXPECT_EQ(s.effects, 0);
    s.bridge->AddForce(3);
    EXPECT_EQ(s.bridge->running_sequence_count(), 0);
}

// ---- the walk-in before a level ----

TEST(UnitAnimatorEntry, DuringTheWalkInOnlyEffectsAndHitTestsRun) {
    FighterScene s;
    s.settle(+1);
    // Left is towards plus x in this game's facing, so a target 0.9 along x stands in front of the
    // attack set up below.
    fighter_scene::Target& target =
        s.add_target(s.fighter->transform().position() + Vec3{0.9f, 1, 0});
    s.combat->lastAttack = fighter_scene::attack("Punch1");
    s.combat->lastAttackDirection = DIRECTION::Left;
    s.combat->Ready();  // leaves any state cleanly
    int effects = 0;
    s.bridge->HitEffect =
        engine::Template("Spark", [&effects](engine::World& w) -> engine::GameObject& {
            ++effects;
            return w.create_object("Spark");
        });

    // The flag is static and would outlast this test, so it is cleared again further down. The
    // checks in between are EXPECTs, which carry on after a failure, so that line is reached.
    kravok::entry_character::is_entry = true;
    s.bridge->SetAnimatorTrigger("Punch1");
    EXPECT_FALSE(s.animator().get_bool("Punch1"));
    s.bridge->SetDirection(DIRECTION::Right);
    EXPECT_EQ(s.bridge->currentDirection, DIRECTION::Left);
    s.bridge->AddForce(4);
    EXPECT_EQ(s.bridge->running_sequence_count(), 0);
    // Written directly so that there is something for Ready to undo: a forwarded Ready would turn
    // PUNCH into IDLE.
    s.fighter->get_component<kravok::UnitState>()->currentState = UNITSTATE::PUNCH;
    s.bridge->Ready();
    EXPECT_EQ(s.state(), UNITSTATE::PUNCH) << "Ready is not forwarded";

    s.bridge->Check4Hit();
    EXPECT_EQ(target.hits, 1) << "the hit test still runs";
    s.bridge->ShowHitEffect();
    EXPECT_EQ(effects, 1);

    kravok::entry_character::is_entry = false;
    // The same call now gets through, which shows that the flag alone was holding it back.
    s.bridge->Ready();
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
}

struct MissingLogicCase {
    const char* tag;
    const char* line;
};

class UnitAnimatorForwarding : public ::testing::TestWithParam<MissingLogicCase> {};

// The root has a tag but no logic component. The tag picks which of the two messages is logged,
// and the name in it is the root's, not that of the model carrying the bridge.
TEST_P(UnitAnimatorForwarding, AHitFrameWithoutLogicNamesTheUnit) {
    engine::LogCapture log;
    testing_support::TestWorld world;
    engine::GameObject& root = world.create_object("Lonely");
    root.set_tag(GetParam().tag);
    engine::GameObject& model = world.create_object("Model", &root.transform());
    auto& bridge = model.add_component<kravok::UnitAnimator>();
    world.run_frames(1);
    bridge.Check4Hit();
    EXPECT_EQ(log.count(GetParam().line), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitAnimatorForwarding,
    ::testing::Values(
        MissingLogicCase{"Player", "no player combat component found on gameObject 'Lonely'."},
        MissingLogicCase{"Enemy", "no enemy AI component found on gameObject 'Lonely'."}));

// ---- pushes ----

// Reads the body's velocity at the start of every physics step: what the
// step before moved it with.
class VelocityLog : public engine::Component {
  public:
    std::vector<float> x;
    void fixed_update() override { x.push_back(get_component<engine::Rigidbody>()->velocity().x); }
};

// A body without gravity or other forces, so any velocity along x comes from a push.
struct PushScene {
    testing_support::TestWorld world{5};
    engine::Rigidbody* body = nullptr;
    kravok::UnitAnimator* bridge = nullptr;
    VelocityLog* log = nullptr;

    PushScene() {
        world.add_service<engine::Physics>().set_gravity({0, 0, 0});
        engine::GameObject& root = world.create_object("Unit");
        body = &root.add_component<engine::Rigidbody>();
        body->set_use_gravity(false);
        log = &root.add_component<VelocityLog>();
        engine::GameObject& model = world.create_object("Model", &root.transform());
        bridge = &model.add_component<kravok::UnitAnimator>();
        world.run_frames(2);
        // Drops the steps logged while the scene settled, so the log starts with the push.
        log->x.clear();
    }
    // The distinct velocities the pushes wrote, in order.
    std::vector<float> written() const {
        // Skips the zeros before the push and folds repeats: 0, 0, 4, 4, 3 becomes 4, 3. A zero
        // after the push would be kept as one more value, so matching the profile also proves that
        // nothing sets the body back to rest.
        std::vector<float> out;
        for (float v : log->x) {
            if (out.empty() ? v != 0 : std::fabs(v - out.back()) > 1e-5f) out.push_back(v);
        }
        return out;
    }
};

// force x (1 - sin(t pi / 2)) at t = 0, 8 x 0.02, ... while t < 1.
std::vector<float> profile(float force) {
    // Physics steps are 0.02 s and t runs at 8 a second, so it passes 1 after an eighth of a
    // second. That gives 7 values, t = 0 to 0.96; for a force of 4 they begin 4, 3.0, 2.1.
    std::vector<float> out;
    for (float t = 0; t < 1; t += 0.02f * 8) {
        out.push_back(force * (1 - std::sin(t * engine::kPi / 2)));
    }
    return out;
}

void expect_profile(const std::vector<float>& got, const std::vector<float>& want) {
    // Stops here on a different length, so the loop below never reads past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
}

TEST(UnitAnimatorPush, APushStartsAtItsForceAndEasesOutOverAnEighthOfASecond) {
    PushScene s;
    s.bridge->currentDirection = DIRECTION::Left;
    s.bridge->AddForce(4);
    s.world.run_seconds(0.5f);
    expect_profile(s.written(), profile(4));
    EXPECT_EQ(s.bridge->running_sequence_count(), 0);
}

// Facing right turns a positive force towards minus x, so the two signs cancel and the profile is
// that of +1.5.
TEST(UnitAnimatorPush, ANegativePushFacingRightGoesTowardsPlusX) {
    PushScene s;
    s.bridge->currentDirection = DIRECTION::Right;
    s.bridge->AddForce(-1.5f);
    s.world.run_seconds(0.5f);
    expect_profile(s.written(), profile(1.5f));
}

TEST(UnitAnimatorPush, WithoutAFacingAPushHasNoHorizontalPart) {
    PushScene s;
    // Zero is neither Left nor Right. The velocity along x then stays 0, and written() leaves
    // leading zeros out, hence the empty list.
    s.bridge->currentDirection = static_cast<DIRECTION>(0);
    s.bridge->AddForce(4);
    s.world.run_seconds(0.5f);
    EXPECT_TRUE(s.written().empty());
}

// Both sequences set the velocity in the same step and the one started later has the last word.
// The body follows the profile of 2, not of 4 and not of the sum 6.
TEST(UnitAnimatorPush, TwoPushesRunSideBySideAndTheLaterWritesLast) {
    PushScene s;
    s.bridge->currentDirection = DIRECTION::Left;
    s.bridge->AddForce(4);
    s.bridge->AddForce(2);
    EXPECT_EQ(s.bridge->running_sequence_count(), 2);
    s.world.run_seconds(0.5f);
    expect_profile(s.written(), profile(2));
}

TEST(UnitAnimatorPush, StoppingTheBridgesSequencesEndsAPush) {
    PushScene s;
    s.bridge->currentDirection = DIRECTION::Left;
    s.bridge->AddForce(4);
    // Three frames are about 0.05 s, two or three physics steps, so only the first few of the 7
    // values are written and the last of them is still above 1.
    s.world.run_frames(3);
    s.bridge->stop_all_sequences();
    s.world.run_seconds(0.3f);
    EXPECT_LT(s.written().size(), profile(4).size());
    EXPECT_GT(s.written().back(), 1.0f) << "the body keeps the speed it was pushed to last";
}

// ---- the death blink ----

struct BlinkScene {
    testing_support::TestWorld world{9};
    // Turns false once the unit has been removed, which is how the tests see the removal. The
    // renderer pointers below have no such check and may be read only while this is true.
    engine::Ref<engine::GameObject> unit;
    kravok::UnitAnimator* bridge = nullptr;
    std::vector<engine::Renderer*> renderers;

    explicit BlinkScene(int limbs) {
        engine::GameObject& root = world.create_object("Enemy");
        unit = &root;
        engine::GameObject& model = world.create_object("Model", &root.transform());
        bridge = &model.add_component<kravok::UnitAnimator>();
        for (int i = 0; i < limbs; ++i) {
            engine::GameObject& limb = world.create_object("limb", &model.transform());
            renderers.push_back(&limb.add_component<engine::LimbRenderer>());
        }
        world.run_frames(1);
    }
};

// Two phases of 2 s each. The loop goes from 1.95 s through 114 frames to 3.85 s, where the unit
// must still exist, and the last run ends at 4.05 s, where it must be gone. The bounds on hidden
// frames are wide: they ask for real blinking, neither always shown nor always hidden, without
// fixing its rhythm.
TEST(UnitAnimatorFlicker, TheUnitBlinksForTwoSecondsAfterTheDelayAndIsRemoved) {
    BlinkScene s(2);
    s.bridge->start_sequence(s.bridge->FlickerCoroutine(2.0f));
    s.world.run_seconds(1.95f);
    EXPECT_TRUE(s.renderers[0]->enabled()) << "no blinking before the delay";
    int hidden_frames = 0;
    for (int i = 0; i < 60 * 2 - 6; ++i) {
        s.world.run_frames(1);
        // Must come before the renderer is read: once the unit is removed, that pointer leads
        // nowhere.
        ASSERT_TRUE(s.unit) << "removed early, at frame " << i;
        hidden_frames += !s.renderers[0]->enabled();
    }
    EXPECT_GT(hidden_frames, 20);
    EXPECT_LT(hidden_frames, 100);
    s.world.run_seconds(0.2f);
    EXPECT_FALSE(s.unit);
}

TEST(UnitAnimatorFlicker, AUnitWithoutRenderersIsRemovedOnceTheDelayHasPassed) {
    BlinkScene s(0);
    s.bridge->start_sequence(s.bridge->FlickerCoroutine(2.0f));
    s.world.run_seconds(1.95f);
    EXPECT_TRUE(s.unit);
    s.world.run_seconds(0.1f);
    EXPECT_FALSE(s.unit);
}

}  // namespace
