// The shipped stickman content: the controllers pass the content check,
// every clip moves bones the rig has, and the key poses put fists, feet and
// heads where a brawler's would be, facing the way the fight needs.
#include "content/units/unit_models.h"

#include <gtest/gtest.h>

#include "combat/units/animation_content_check.h"
#include "platform/anim/anim_assets.h"
#include "platform/core/log.h"
#include "support/test_world.h"

namespace {

using content::UnitModel;
using kravok::UnitKind;

// Stickman units are built in a test world and checked through their animator and bones, without
// any fight running. The fixture registers the animation content first, then unit() builds a model
// under a fresh root, pose() puts a state at a chosen moment and at() reads where a bone ended up.
// Some tests measure such fixed poses, while others run frames and watch which state the
// controller picks for the triggers and flags it gets. The captured log is shared by the whole
// test, so its counts cover everything since the fixture was made.
struct UnitModelTest : ::testing::Test {
    testing_support::TestWorld world;
    engine::LogCapture log;
    engine::GameObject* root = nullptr;

    void SetUp() override {
        world.add_service<engine::AnimationService>();
        content::register_unit_animation(world);
    }
    // A unit at the origin facing Right (its root looks along +z).
    UnitModel unit(UnitKind kind) {
        // Each call replaces root, so a test that builds several units can reach only the newest
        // one through it.
        root = &world.create_object(kind == UnitKind::Fighter ? "Fighter" : "Enemy");
        return content::build_unit_model(world, root->transform(), kind, {});
    }
    // Gives the bone's world position; the bone must exist in the model, because the lookup result
    // is dereferenced directly.
    engine::Vec3 at(const UnitModel& m, const char* bone) {
        return content::find_bone(*m.model, bone)->position();
    }
    // Holds the pose of `state` at `seconds` into its clip.
    void pose(const UnitModel& m, const char* state, float seconds) {
        // The animator takes a start time as a fraction of the clip, so seconds are divided by the
        // clip's length: 0.3 s into a 0.6 s clip would be 0.5. The callers read bones right
        // afterwards without running a frame, so play() has to move them at once.
        const auto* s =
            &m.animator->controller()->states[m.animator->controller()->state_index(state)];
        ASSERT_TRUE(s->clip) << state;
        m.animator->play(state, seconds / s->clip->length);
    }
};

TEST_F(UnitModelTest, ShippedControllersPassTheContentCheck) {
    for (UnitKind kind : {UnitKind::Fighter, UnitKind::Enemy}) {
        auto c = content::unit_controller(world, kind);
        ASSERT_TRUE(c);
        // The two trigger lists become spans so that both branches have one type, whatever the
        // lengths of the lists.
        auto attacks = kind == UnitKind::Fighter
                           ? std::span<const std::string_view>(kravok::kFighterAttackTriggers)
                           : std::span<const std::string_view>(kravok::kEnemyAttackTriggers);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems that were found.
        EXPECT_EQ(kravok::check_unit_controller(*c, kind, attacks), std::vector<std::string>{});
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);
}

TEST_F(UnitModelTest, EveryClipMovesOnlyBonesTheRigHas) {
    // One unit of each kind runs for two frames first, so that complaints logged while they are
    // built and animated are counted. The loop below then looks up every track's target by name,
    // which also covers clips that those two frames never played.
    unit(UnitKind::Fighter);
    unit(UnitKind::Enemy);
    world.run_frames(2);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);
    auto clips = engine::clip_library_asset(world, "anim/stickman_clips.json");
    ASSERT_TRUE(clips);
    UnitModel m = unit(UnitKind::Fighter);
    for (const auto& clip : clips->clips()) {
        for (const auto& track : clip.tracks) {
            EXPECT_TRUE(content::find_bone(*m.model, track.target))
                << clip.name << " moves " << track.target;
        }
    }
}

TEST_F(UnitModelTest, HandAndProjectileStartAreWhereOtherCodeLooks) {
    UnitModel m = unit(UnitKind::Fighter);
    ASSERT_TRUE(m.rig.weapon_bone());
    EXPECT_EQ(m.rig.weapon_bone()->name(), "hand_r");
    // The spawn point hangs from the hand bone, so it follows the hand through a throw instead of
    // staying at the unit's root.
    EXPECT_EQ(m.rig.projectile_spawn->transform().parent(), &m.rig.weapon_bone()->transform());
    EXPECT_EQ(m.model->transform().parent(), &root->transform());
    EXPECT_EQ(m.model->get_component<engine::Animator>(), m.animator.get());
}

TEST_F(UnitModelTest, StandsOnTheGroundAtFullHeightWhenIdle) {
    UnitModel m = unit(UnitKind::Fighter);
    // Half a second of frames lets the idle clip move the body before it is measured; the foot
    // bones may then sit between 0.02 and 0.12 above the ground.
    world.run_frames(30);
    for (const char* foot : {"foot_l", "foot_r"}) {
        EXPECT_NEAR(at(m, foot).y, 0.07f, 0.05f) << foot;
    }
    EXPECT_GT(at(m, "head").y, 1.45f);
    EXPECT_LT(at(m, "head").y, 1.7f);
}

// Facing Right a unit strikes towards -x: fists and feet at their hit frames
// are in front (x < 0) at the height they should be.
TEST_F(UnitModelTest, StrikesLandInFrontAtTheirHeight) {
    // A row gives the seconds into the clip at which the strike is measured, and the box the bone
    // must be in. min_reach is a positive distance although the strike goes towards -x, so it is
    // negated in the check: punch1 with 0.45 needs x below -0.45.
    struct Case {
        UnitKind kind;
        const char* state;
        float at;
        const char* bone;
        float min_reach, min_y, max_y;
    } cases[] = {
        {UnitKind::Fighter, "punch1", 0.1f, "hand_l", 0.45f, 1.2f, 1.6f},
        {UnitKind::Fighter, "punch2", 0.11f, "hand_r", 0.45f, 1.2f, 1.6f},
        {UnitKind::Fighter, "punch3", 0.24f, "hand_r", 0.1f, 1.7f, 2.3f},  // the uppercut goes high
        {UnitKind::Fighter, "kick1", 0.18f, "foot_r", 0.65f, 0.7f, 1.2f},
        {UnitKind::Fighter, "kick2", 0.19f, "foot_l", 0.35f, 0.6f, 1.3f},
        {UnitKind::Fighter, "kick3", 0.3f, "foot_r", 0.5f, 0.5f, 1.3f},
        {UnitKind::Fighter, "gp", 0.26f, "hand_r", 0.3f, 0.0f, 0.45f},  // down at a lying enemy
        {UnitKind::Fighter, "ground_kick", 0.26f, "foot_r", 0.3f, 0.0f, 0.4f},
        {UnitKind::Fighter, "weapon_swing", 0.24f, "hand_r", 0.4f, 0.8f, 1.5f},
        {UnitKind::Enemy, "attack1", 0.26f, "hand_r", 0.3f, 1.0f, 1.6f},
        {UnitKind::Enemy, "attack2", 0.3f, "foot_r", 0.4f, 0.1f, 0.8f},
        {UnitKind::Enemy, "attack3", 0.44f, "hand_r", 0.3f, 0.6f, 1.3f},
    };
    for (const Case& c : cases) {
        UnitModel m = unit(c.kind);
        pose(m, c.state, c.at);
        // Subtracting the root leaves the bone's offset from the unit itself, which is what reach
        // and height are about.
        engine::Vec3 p = at(m, c.bone) - root->transform().position();
        EXPECT_LT(p.x, -c.min_reach) << c.state << " " << c.bone << " reaches " << -p.x;
        EXPECT_GT(p.y, c.min_y) << c.state << " " << c.bone;
        EXPECT_LT(p.y, c.max_y) << c.state << " " << c.bone;
        // The unit is removed before the next row replaces root, so finished units do not pile up
        // at the origin.
        world.destroy(root);
    }
}

TEST_F(UnitModelTest, KnockedDownUnitsLieOnTheirBacksAwayFromTheBlow) {
    for (const char* state : {"lying", "death"}) {
        UnitModel m = unit(UnitKind::Enemy);
        // The death clip is measured at 1.19 s, when the fall must be over, while the lying state
        // must be flat from its first moment. Building a std::string makes this compare the text
        // and not two pointers.
        pose(m, state, state == std::string("death") ? 1.19f : 0.0f);
        engine::Vec3 head = at(m, "head");
        EXPECT_LT(head.y, 0.45f) << state;
        EXPECT_GT(head.x, 0.5f) << state;  // the head lies behind: facing -x, thrown to +x
        world.destroy(root);
    }
}

TEST_F(UnitModelTest, EnemiesBackOffWithTheirWalkPlayedBackwards) {
    UnitModel m = unit(UnitKind::Enemy);
    // The sign of the speed carries the direction: a negative value must still select the walk
    // state, but run its clip in reverse.
    m.animator->set_float("MovementSpeed", -1.2f);
    world.run_frames(2);
    ASSERT_EQ(m.animator->current_state_name(), "walk");
    float t = m.animator->state_time();
    world.run_frames(3);
    float later = m.animator->state_time();
    // Three frames of forward play would raise the time only a little and fail both halves.
    // Reversed play either lowers it or, from near the start, jumps to the end: 0.02 could become
    // 0.97, which is more than 0.5 ahead.
    EXPECT_TRUE(later < t || later > t + 0.5f)
        << t << " -> " << later;  // backwards, or wrapped to the end
}

TEST_F(UnitModelTest, AnEnemyToldIdleEveryFrameStillPlaysItsHit) {
    // Enemies standing in range are told "Idle" every frame; a hit must not
    // be cut short by an order given before it.
    UnitModel m = unit(UnitKind::Enemy);
    for (int i = 0; i < 10; ++i) {
        m.animator->set_trigger("Idle");
        world.run_frames(1);
    }
    // Both triggers are pending in the same frame, with Idle set first, and the hit has to win.
    // The ten further frames would show an Idle left waiting and ending the hit early.
    m.animator->set_trigger("Idle");
    m.animator->set_trigger("Hit1");
    world.run_frames(1);
    world.run_frames(10);
    EXPECT_EQ(m.animator->current_state_name(), "hit1");
}

TEST_F(UnitModelTest, ADeadEnemyIgnoresIdleAndHitsButTakesAGroundHit) {
    UnitModel m = unit(UnitKind::Enemy);
    // The flag is set together with the trigger, so the unit already counts as dead when the later
    // Idle and Hit2 arrive.
    m.animator->set_bool("isDead", true);
    m.animator->set_trigger("Death");
    world.run_frames(5);
    EXPECT_EQ(m.animator->current_state_name(), "death");
    m.animator->set_trigger("Idle");
    m.animator->set_trigger("Hit2");
    world.run_frames(5);
    EXPECT_EQ(m.animator->current_state_name(), "death");

    // A second unit starts directly in the lying state, which saves playing a knockdown. It shows
    // that isDead blocks standing reactions but not the ground hit, so a body on the floor still
    // reacts.
    UnitModel lying = unit(UnitKind::Enemy);
    lying.animator->play("lying");
    lying.animator->set_bool("isDead", true);
    lying.animator->set_trigger("GroundHit");
    world.run_frames(2);
    EXPECT_EQ(lying.animator->current_state_name(), "ground_hit");
}

}  // namespace
