// The fighter's attacks: chain timing and windows, queued steps, switching
// chains, the control panel during kicks, and the jump kick.

#include "combat/fighter/player_combat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/enemy_actions.h"

#include "combat/fighter_scene.h"

namespace {

using fighter_scene::FighterScene;
using fighter_scene::Target;
using kravok::INPUTACTION;
using kravok::UNITSTATE;

// Presses buttons at chosen frames and checks which attack starts, at which step of its chain and
// when. ChainFixture advances the world one frame at a time and StepLog polls the combat after
// each, so the log is complete only when time passes through `frames` or `seconds`; run_until and
// the world's own run calls bypass it. Most chain tests need a target in reach, because a queued
// step goes ahead only if the step before it hit something. This constant is the unit for timing
// tolerances.
constexpr float kFrame = 1.0f / 60.0f;

// Records when each attack starts (a new lastAttackTime), and which.
struct StepLog {
    std::vector<int> steps;
    std::vector<float> times;
    float last = -1;
    void poll(const kravok::PlayerCombat& c) {
        // A changed lastAttackTime marks a new start. The test for > 0 matters because a dropped
        // chain sets the time back to 0, which would otherwise be logged as a step.
        if (c.lastAttack && c.lastAttackTime != last && c.lastAttackTime > 0) {
            last = c.lastAttackTime;
            steps.push_back(c.attackNum);
            times.push_back(c.lastAttackTime);
        }
    }
};

struct ChainFixture : ::testing::Test {
    FighterScene s;
    Target* target = nullptr;
    StepLog log;

    // Facing Left (+x) with a target within reach in front.
    void with_target() {
        s.settle(+1);
        const engine::Vec3 at = s.fighter->transform().position();
        // The point lies 0.9 ahead and 1.0 up, to suit the scene's attack records with their
        // collDistance of 0.7 and collHeight of 1.0.
        target = &s.add_target(at + engine::Vec3{0.9f, 1.0f, 0});
    }
    void frames(int n) {
        // One frame per poll: running all n at once would hide a step that started and was
        // replaced in between.
        for (int i = 0; i < n; ++i) {
            s.world.run_frames(1);
            log.poll(*s.combat);
        }
    }
    // The added half rounds to the nearest frame. Plain truncation would turn a product such as
    // 17.99 into 17.
    void seconds(float t) { frames(static_cast<int>(t * 60 + 0.5f)); }
};

TEST_F(ChainFixture, QuickPressesPlayTheStepsBackToBackAndTheChainStartsOver) {
    with_target();
    s.press(INPUTACTION::PUNCH);
    // Polled before any frame runs, so that step 0 is logged even though the press started it at
    // once.
    log.poll(*s.combat);
    // The later presses fall at 3, 33 and 63 frames, that is 0.05, 0.55 and 1.05 s. Each lies
    // inside a running step: 0 to 0.4, 0.4 to 0.8 and 0.8 to 1.3 s.
    frames(3);
    s.press(INPUTACTION::PUNCH);  // queues step 1
    frames(30);                   // step 1 runs from 0.4 s
    s.press(INPUTACTION::PUNCH);  // queues step 2
    frames(30);                   // step 2 runs from 0.8 s
    s.press(INPUTACTION::PUNCH);  // last step: not queued
    seconds(0.6f);
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    // ASSERT, because the lines below index times[1] and times[2].
    ASSERT_EQ(log.steps, (std::vector<int>{0, 1, 2}));
    // Each step starts when the duration of the one before runs out.
    EXPECT_NEAR(log.times[1] - log.times[0], 0.4f, 1.5f * kFrame);
    EXPECT_NEAR(log.times[2] - log.times[1], 0.4f, 1.5f * kFrame);
    EXPECT_GE(target->hits, 3);

    s.press(INPUTACTION::PUNCH);
    frames(1);
    EXPECT_EQ(log.steps.back(), 0) << "after the last step the chain starts over";
}

// The attacks have a comboResetTime of 0.5 s, counted from the end of the step: 0.3 s is inside it
// and 0.6 s outside. Counted from the start, 0.4 + 0.3 = 0.7 s would already be too late.
struct WindowCase {
    float gap;  // seconds after the step ended
    int expected_step;
};

class ChainWindow : public ChainFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ChainWindow, APressAfterAStepContinuesOnlyWithinItsResetTime) {
    with_target();
    s.press(INPUTACTION::PUNCH);
    // Waiting for IDLE makes the next press a fresh one rather than a queued one.
    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1));
    seconds(GetParam().gap);
    s.press(INPUTACTION::PUNCH);
    frames(1);
    EXPECT_EQ(s.combat->attackNum, GetParam().expected_step);
    EXPECT_EQ(s.state(), UNITSTATE::PUNCH);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChainWindow,
                         ::testing::Values(WindowCase{0.3f, 1}, WindowCase{0.6f, 0}));

TEST_F(ChainFixture, AQueuedStepIsDroppedWhenTheStepBeforeHitNothing) {
    s.settle(+1);
    s.world.run_seconds(1);  // well past any window
    s.press(INPUTACTION::PUNCH);
    frames(3);
    s.press(INPUTACTION::PUNCH);
    // The press is accepted although nothing has been hit; the queued step is dropped later, when
    // its turn comes.
    EXPECT_TRUE(s.combat->continuePunchCombo);
    seconds(0.5f);
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    EXPECT_FALSE(s.combat->continuePunchCombo);
    // The chain is forgotten, not just paused. The next press comes about 0.15 s after the step
    // ended, within the 0.5 s window, and still starts at step 0.
    EXPECT_EQ(s.combat->lastAttackTime, 0.0f);
    s.press(INPUTACTION::PUNCH);
    frames(1);
    EXPECT_EQ(s.combat->attackNum, 0);
}

TEST_F(ChainFixture, TheOtherButtonDuringAnAttackDoesNothing) {
    with_target();
    s.press(INPUTACTION::PUNCH);
    frames(2);
    s.press(INPUTACTION::KICK);
    EXPECT_EQ(s.state(), UNITSTATE::PUNCH);
    EXPECT_FALSE(s.combat->continueKickCombo);
    EXPECT_EQ(s.combat->lastAttack, s.combat->PunchCombo[0]);

    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1));
    // Outlasts the reset time, so the kick half starts without any chain from the punch.
    s.world.run_seconds(1);
    s.press(INPUTACTION::KICK);
    frames(2);
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::KICK);
    EXPECT_FALSE(s.combat->continuePunchCombo);
}

// After punch step 0, the kick takes the next index, 1, when the count carries over, and
// KickCombo[0] when changing chains resets it.
struct SwitchCase {
    bool reset;
    int kick_step;
};

class ChainSwitch : public ChainFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ChainSwitch, AKickAfterPunchesContinuesTheCountUnlessTheChainResets) {
    s.combat->resetComboChainOnChangeCombo = GetParam().reset;
    with_target();
    s.press(INPUTACTION::PUNCH);
    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1));
    // Pressed as soon as the punch is over, so the reset time cannot be what sets the count back.
    s.press(INPUTACTION::KICK);
    frames(1);
    EXPECT_EQ(s.state(), UNITSTATE::KICK);
    EXPECT_EQ(s.combat->attackNum, GetParam().kick_step);
    EXPECT_EQ(s.combat->lastAttack, s.combat->KickCombo[GetParam().kick_step]);
}

INSTANTIATE_TEST_SUITE_P(Switches, ChainSwitch,
                         ::testing::Values(SwitchCase{false, 1}, SwitchCase{true, 0}));

TEST_F(ChainFixture, AKickHidesThePanelUntilTheKickShowsItAgain) {
    with_target();
    s.press(INPUTACTION::KICK);
    // Hidden by the press itself, before a frame has run.
    EXPECT_EQ(s.screen->count("DeactivateInGamePanel"), 1);
    EXPECT_EQ(s.screen->count("ActivateInGamePanel"), 0);
    // The clip's ShowIngamePanel frame comes near the end of the kick.
    seconds(1);
    EXPECT_GE(s.screen->count("ActivateInGamePanel"), 1);
}

TEST_F(ChainFixture, QueuedFollowUpKicksDoNotHideThePanelAgain) {
    with_target();
    s.press(INPUTACTION::KICK);
    frames(3);
    s.press(INPUTACTION::KICK);
    frames(30);
    s.press(INPUTACTION::KICK);
    seconds(1.2f);
    // All three kicks must have played, or the single hide message below would prove nothing.
    EXPECT_EQ(log.steps, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.screen->count("DeactivateInGamePanel"), 1);
}

TEST_F(ChainFixture, APressInTheAirIsAJumpKickThatHitsEachTargetOnce) {
    s.settle(+1);
    s.press(INPUTACTION::JUMP);
    ASSERT_TRUE(s.run_until([&] { return s.fighter->transform().position().y > 1.0f; }, 1));
    // Two targets beside each other in reach of the kick, where it starts.
    const engine::Vec3 at = s.fighter->transform().position();
    Target& near = s.add_target(at + engine::Vec3{0.6f, 0.8f, 0}, engine::layer::Enemy, "near");
    Target& far = s.add_target(at + engine::Vec3{0.9f, 0.8f, 0.4f}, engine::layer::Enemy, "far");
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::JUMPKICK);
    EXPECT_TRUE(s.animator().get_bool("JumpKickActive"));
    seconds(0.3f);
    // Exactly one hit each after 18 frames: a target already struck is not struck again by the
    // same kick, and hitting one does not use the kick up for the other.
    EXPECT_EQ(near.hits, 1);
    EXPECT_EQ(far.hits, 1);
    // Pressing again in the kick starts nothing new.
    s.press(INPUTACTION::KICK);
    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 3));
    EXPECT_EQ(near.hits, 1);
    EXPECT_EQ(far.hits, 1);
    EXPECT_FALSE(s.animator().get_bool("JumpKickActive"));
}

TEST_F(ChainFixture, AStepQueuedBeforeAHitStartsWhenTheHitRecoveryEnds) {
    with_target();
    s.press(INPUTACTION::PUNCH);
    frames(12);  // past the hit frame of the first step
    // Without a hit by the first step, the queued step would be dropped and the rest of the test
    // would be empty.
    ASSERT_TRUE(s.combat->targetHit);
    s.press(INPUTACTION::PUNCH);
    ASSERT_TRUE(s.combat->continuePunchCombo);
    kravok::DamageObject blow(1, target->game_object());
    s.combat->Hit(blow);
    EXPECT_EQ(s.state(), UNITSTATE::HIT);
    // The punch's own Ready was dropped; the hit's Ready runs the queued step.
    ASSERT_TRUE(s.run_until([&] { return s.state() != UNITSTATE::HIT; }, 1));
    // The wait above ends on any state but HIT, so a fall back to IDLE fails here instead of
    // timing out.
    EXPECT_EQ(s.state(), UNITSTATE::PUNCH);
    EXPECT_EQ(s.combat->attackNum, 1);
}

// The first row meets every condition. Each other row breaks one of them, the side, the distance
// or the lying state, and gets the ordinary punch.
struct LyingCase {
    const char* name;
    float dx;  // along the fighter's facing (+x)
    UNITSTATE lying_state;
    UNITSTATE expected;
};

class GroundPunch : public ChainFixture, public ::testing::WithParamInterface<LyingCase> {};

TEST_P(GroundPunch, NeedsALyingEnemyInFrontAndWithinReach) {
    s.settle(+1);
    s.world.run_seconds(1);
    engine::GameObject& enemy = s.world.create_object("Lying");
    enemy.transform().set_position(s.fighter->transform().position() +
                                   engine::Vec3{GetParam().dx, 0, 0});
    enemy.add_component<kravok::EnemyActions>().enemyState = GetParam().lying_state;
    // The enemy gets no collider here; it is made known through the static enemyList instead.
    kravok::EnemyManager::enemyList.push_back(&enemy);
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, GroundPunch,
    ::testing::Values(LyingCase{"in_front_within_reach", 1.0f, UNITSTATE::KNOCKDOWNGROUNDED,
                                UNITSTATE::GROUNDPUNCH},
                      LyingCase{"behind", -1.0f, UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::PUNCH},
                      LyingCase{"too_far", 1.6f, UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::PUNCH},
                      LyingCase{"standing", 1.0f, UNITSTATE::IDLE, UNITSTATE::PUNCH}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ChainFixture, AnAttackWithoutATriggerIsNotStarted) {
    s.combat->JumpKickData->animTrigger.clear();
    s.combat->KickCombo[0]->animTrigger.clear();
    s.settle(+1);
    s.world.run_seconds(1);
    s.press(INPUTACTION::KICK);
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    EXPECT_EQ(s.screen->count("DeactivateInGamePanel"), 0) << "no kick to bring the panel back";
    s.press(INPUTACTION::JUMP);
    // The punch must come in the air: on the ground it would start PunchCombo[0], whose trigger is
    // still set.
    ASSERT_TRUE(s.run_until([&] { return !s.combat->isGrounded; }, 1));
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::JUMPING);
}

}  // namespace
