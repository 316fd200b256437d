// The enemy's body: attacks in order with the entry whose animation plays,
// the hit box, hit reactions (block, flinch, knockdown, ground hit, a
// killing blow), walking, the probes and the hit effects.
#include "combat/enemies/enemy_actions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/camera/cam_shake.h"
#include "combat/enemy_scene.h"
#include "combat/fighter/player_movement.h"
#include "platform/render/camera.h"

namespace {

using enemy_scene::EnemyScene;
using engine::Vec3;
using kravok::DamageObject;
using kravok::EnemyAI;
using kravok::UNITSTATE;

// Puts an EnemyAI near a fighter in a physics scene and checks its attacks, hit reactions, walking
// and probes. Many tests set sightDistance to 0 so that the enemy does not act by itself, then set
// its state by hand, call ATTACK, Hit, Move or a probe, and read state, health, sounds and
// effects. The others let it see the fighter and run its own behaviour for some seconds. Loops
// that add one enemy per case destroy it and run a frame before the next. The fighter stands at x
// = 0 unless a test moves it.
struct EnemyActionsTest : ::testing::Test {
    EnemyScene scene;
};

// ---- attacks ----

TEST_F(EnemyActionsTest, OrderedAttacksUseTheEntryWhoseAnimationPlays) {
    // Three attacks of different lengths; each must time its own Ready and
    // carry its own record into the hit test.
    EnemyAI& ai = scene.add_enemy(
        {5, 0, 0}, {enemy_scene::jab("Attack1", 0.3f), enemy_scene::jab("Attack2", 0.6f),
                    enemy_scene::jab("Attack3", 0.9f)});
    ai.sightDistance = 0;  // never sees the fighter: driven by hand
    scene.run_frames(2);

    const char* states[] = {"attack1", "attack2", "attack3", "attack1"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The list wraps, so the fourth round takes entry 0 again.
        const auto& entry = ai.AttackList[static_cast<std::size_t>(i % 3)];
        ai.enemyState = UNITSTATE::IDLE;
        ai.ATTACK();
        EXPECT_EQ(ai.lastAttack, entry);
        // In ordered mode the counter already points to the next attack: after the third one it is
        // back at 0.
        EXPECT_EQ(ai.AttackCounter, (i + 1) % 3);
        EXPECT_EQ(ai.lastAttack->inflictor.get(), &ai.game_object());
        scene.run_frames(1);
        // One frame after the start the animator may still be blending, so a running transition is
        // accepted too.
        EXPECT_TRUE(scene.animator_of(ai).is_in_state(states[i]) ||
                    scene.animator_of(ai).in_transition());
        // Still attacking just before its own duration, idle just after.
        scene.run_seconds(entry->duration - 0.05f);
        // With the frame above, this is about 0.03 s before the attack's own end, and the next
        // check about 0.07 s after it. The durations are 0.3 s apart, so a timer taken from a
        // neighbouring entry would fail one of the two.
        EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
        scene.run_seconds(0.1f);
        EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    }
}

TEST_F(EnemyActionsTest, RandomAttacksStayInsideTheList) {
    EnemyAI& ai =
        scene.add_enemy({5, 0, 0}, {enemy_scene::jab("Attack1"), enemy_scene::jab("Attack2")});
    ai.sightDistance = 0;
    ai.PickRandomAttack = true;
    scene.run_frames(1);
    for (int i = 0; i < 40; ++i) {
        ai.enemyState = UNITSTATE::IDLE;
        ai.ATTACK();
        ASSERT_GE(ai.AttackCounter, 0);
        ASSERT_LT(ai.AttackCounter, 2);
        // Here the counter is the index of the attack just played, while in ordered mode it is
        // that of the next one.
        EXPECT_EQ(ai.lastAttack, ai.AttackList[static_cast<std::size_t>(ai.AttackCounter)]);
    }
}

TEST_F(EnemyActionsTest, AnEmptyAttackListIsReportedNotPlayed) {
    engine::LogCapture log;
    // The list holds one null entry; it has to be dropped by the time the enemy has started,
    // leaving the list empty.
    EnemyAI& ai = scene.add_enemy({5, 0, 0}, {nullptr});
    ai.sightDistance = 0;
    scene.run_frames(1);
    EXPECT_TRUE(ai.AttackList.empty());
    // With nothing to play, the enemy must stay IDLE: in ATTACK it would wait for a Ready that no
    // attack has timed.
    ai.ATTACK();
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    EXPECT_FALSE(ai.lastAttack);
    EXPECT_GE(log.count(engine::LogLevel::Error, "attack list"), 2);
}

TEST_F(EnemyActionsTest, NoAttackOnAJumpingFighterUnlessAllowed) {
    auto& movement = scene.player->add_component<kravok::PlayerMovement>();
    // The component is switched off so that its own update cannot change jumpInProgress, which the
    // test sets by hand.
    movement.set_enabled(false);
    movement.jumpInProgress = true;
    for (bool airborne : {false, true}) {
        SCOPED_TRACE(airborne);
        EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
        ai.AttackPlayerAirborne = airborne;
        // With no interval to wait for, only the jump can hold the attack back during the next
        // three frames.
        ai.attackInterval = 0;
        scene.run_frames(3);
        EXPECT_EQ(ai.enemyState == UNITSTATE::ATTACK, airborne);
        if (!airborne) {
            // It keeps trying, and strikes once the fighter is down again.
            movement.jumpInProgress = false;
            scene.run_frames(2);
            EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
            // Raised again for the second case, which needs the fighter in the air.
            movement.jumpInProgress = true;
        }
        scene.world.destroy(&ai.game_object());
        scene.run_frames(1);
    }
}

TEST_F(EnemyActionsTest, TheHitBoxFindsWhatIsInFrontOnTheChosenLayers) {
    // The enemy at x = 1 faces the fighter at 0; a dummy enemy stands
    // behind it at x = 1.8 and a second one in front beside the fighter.
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    auto& front = physics_scene::add_unit(scene.world, "Front", {0.2f, 0, 0.5f});
    auto& front_hits = front.add_component<enemy_scene::EnemyDummy>();
    auto& back = physics_scene::add_unit(scene.world, "Back", {1.8f, 0, 0});
    auto& back_hits = back.add_component<enemy_scene::EnemyDummy>();
    scene.run_frames(2);

    // The box lies on the side the enemy faces, so it must be turned to the fighter before the
    // test; otherwise the front and back dummies could change roles.
    ai.LookAtTarget(ai.target);
    // ATTACK sets lastAttack, the record that the hit test takes its damage of 2 from. Both
    // CheckForHit calls below use this one attack.
    ai.ATTACK();
    ai.CheckForHit();
    EXPECT_EQ(scene.player_hits->hits, 1);
    EXPECT_EQ(scene.player_hits->last_damage, 2);
    EXPECT_EQ(front_hits.hits, 0) << "enemies are hit only with canHitEnemies";

    ai.canHitEnemies = true;
    // canHitEnemies changes after the enemy has started, so OnStart is run again for the new
    // setting to be taken up.
    ai.OnStart();
    ai.CheckForHit();
    EXPECT_EQ(scene.player_hits->hits, 2);
    EXPECT_EQ(front_hits.hits, 1);
    EXPECT_EQ(back_hits.hits, 0) << "behind the enemy";
}

// ---- hit reactions ----

TEST_F(EnemyActionsTest, DefendChanceBlocksEveryHitThatDoesNotOverride) {
    struct Case {
        UNITSTATE state;
        bool override_defence;
        bool blocked;
    };
    // At a chance of 100 the outcome depends on state and override alone: IDLE, WALK and DEFEND
    // block, an override beats the block, and an enemy that is attacking or already hit never
    // blocks.
    const Case cases[] = {
        {UNITSTATE::IDLE, false, true},   {UNITSTATE::WALK, false, true},
        {UNITSTATE::DEFEND, false, true}, {UNITSTATE::IDLE, true, false},
        {UNITSTATE::WALK, true, false},   {UNITSTATE::ATTACK, false, false},
        {UNITSTATE::HIT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << kravok::to_string(c.state) << " override " << c.override_defence);
        EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
        ai.sightDistance = 0;
        ai.defendChance = 100;
        scene.run_frames(1);
        const int hp = ai.get_component<kravok::HealthSystem>()->CurrentHp;
        // Effects of earlier rows may still be in the scene, so the check below compares with this
        // count and not with zero.
        const int effects = scene.hit_effects();
        // The state is set right before the hit, after the last frame, so that no update can
        // change it in between.
        ai.enemyState = c.state;
        DamageObject d = scene.blow(3);
        d.DefenceOverride = c.override_defence;
        ai.Hit(d);
        const int after = ai.get_component<kravok::HealthSystem>()->CurrentHp;
        EXPECT_EQ(ai.enemyState == UNITSTATE::DEFEND, c.blocked);
        EXPECT_EQ(after, c.blocked ? hp : hp - 3);
        EXPECT_EQ(scene.hit_effects(), effects + (c.blocked ? 0 : 1));
        scene.world.destroy(&ai.game_object());
        scene.run_frames(1);
    }
}

TEST_F(EnemyActionsTest, ABlockHoldsUntilTheDefendClipEnds) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.defendChance = 100;
    ai.attackInterval = 10;  // no counter-attack in the way
    scene.run_frames(3);
    DamageObject d = scene.blow();
    ai.Hit(d);
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEFEND);
    scene.run_seconds(0.3f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEFEND);
    // The defend clip calls Ready on its last frame.
    scene.run_seconds(0.4f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, ANormalHitFlinchesPushesBackAndRecovers) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    scene.run_frames(3);
    DamageObject d = scene.blow(2);
    ai.Hit(d);
    EXPECT_EQ(ai.enemyState, UNITSTATE::HIT);
    EXPECT_EQ(scene.sounds("Punch"), 1);
    EXPECT_EQ(scene.hit_effects(), 1);
    EXPECT_EQ(ai.get_component<kravok::HealthSystem>()->CurrentHp, 8);
    // Right stands for negative x here, as it does for a camera looking along minus z: the enemy
    // is at x = 1 and the fighter at 0.
    EXPECT_EQ(ai.currentDirection, kravok::DIRECTION::Right) << "faces the fighter on its left";
    scene.run_seconds(0.2f);
    EXPECT_GT(ai.transform().position().x, 1.05f) << "pushed away from the fighter";
    // Half a second after the blow in all.
    scene.run_seconds(0.3f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE) << "after hitRecoveryTime";
}

TEST_F(EnemyActionsTest, AKillingBlowDiesWithoutFlinchOrKnockdown) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    scene.run_frames(3);
    // The enemy has 10 points, so 50 kills it; the knockdown asked for as well must give way to
    // the death.
    DamageObject d = scene.blow(50);
    d.knockDown = true;
    ai.Hit(d);
    EXPECT_EQ(scene.sounds("Punch"), 1);
    EXPECT_EQ(scene.hit_effects(), 1);
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEATH);
    EXPECT_FALSE(ai.is_sequence_running("KnockDownSequence"));
    // A Ready still pending would later bring the dead enemy back to IDLE.
    EXPECT_FALSE(ai.is_invoking("Ready"));
    scene.run_seconds(0.5f);
    EXPECT_TRUE(scene.animator_of(ai).is_in_state("death"));
    EXPECT_LT(std::fabs(ai.transform().position().x - 1.0f), 0.05f) << "no push on death";
}

TEST_F(EnemyActionsTest, AKnockdownLaunchesLandsLiesAndStandsUp) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    ai.KnockdownTimeout = 0.5f;
    scene.run_frames(5);
    DamageObject d = scene.blow(1);
    d.knockDown = true;
    ai.Hit(d);
    EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWN);

    float top = 0;
    int guard = 0;
    // The flight has no fixed length, so the loop runs until the state changes and records the
    // highest point on the way. The guard ends it after 300 frames, and the state check below then
    // fails.
    while (ai.enemyState == UNITSTATE::KNOCKDOWN && ++guard < 300) {
        scene.run_frames(1);
        top = std::max(top, ai.transform().position().y);
    }
    EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_GT(top, 0.5f) << "launched into the air";
    EXPECT_GT(ai.transform().position().x, 2.0f) << "away from the fighter";
    EXPECT_EQ(scene.sounds("Drop"), 1);

    // Slide (0.5 s) and the lying time, then the stand-up.
    scene.run_seconds(0.9f);
    // The slide of 0.5 s and the KnockdownTimeout of 0.5 s add up to 1.0 s: at 0.9 s the enemy
    // still lies, at 1.1 s it is getting up.
    EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    scene.run_seconds(0.2f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::STANDUP);
    scene.run_seconds(1.2f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, ALyingEnemyIgnoresHitsThatAreNotGroundAttacks) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    ai.KnockdownTimeout = 1.0f;
    scene.run_frames(3);
    // Set by hand to skip the flight; the enemy has not moved and counts as lying only through
    // this state.
    ai.enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    ai.invoke("Ready", 5.0f);  // stands for the pending stand-up
    const int hp = ai.get_component<kravok::HealthSystem>()->CurrentHp;

    // An ignored hit must leave no trace. Cancelling the pending Ready, above all, would leave the
    // enemy on the ground for good.
    DamageObject plain = scene.blow(2);
    ai.Hit(plain);
    EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_EQ(ai.get_component<kravok::HealthSystem>()->CurrentHp, hp);
    EXPECT_TRUE(ai.is_invoking("Ready")) << "no timer cancelled";
    EXPECT_EQ(scene.sounds("Punch"), 0);
    EXPECT_EQ(scene.hit_effects(), 0);

    DamageObject ground = scene.blow(2);
    ground.isGroundAttack = true;
    ai.Hit(ground);
    EXPECT_EQ(ai.enemyState, UNITSTATE::GROUNDHIT);
    EXPECT_EQ(ai.get_component<kravok::HealthSystem>()->CurrentHp, hp - 2);
    EXPECT_FALSE(ai.is_invoking("Ready")) << "the old stand-up is cancelled";
    EXPECT_EQ(scene.sounds("EnemyGroundPunchHit"), 1);

    // While the ground hit plays nothing reaches the enemy.
    ai.Hit(ground);
    // The second ground blow arrives in GROUNDHIT and takes nothing, so the enemy stays at two
    // points below hp.
    EXPECT_EQ(ai.get_component<kravok::HealthSystem>()->CurrentHp, hp - 2);

    // The lying time starts again: up after KnockdownTimeout + standUpTime.
    scene.run_seconds(0.9f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::GROUNDHIT);
    scene.run_seconds(1.0f);
    // The state does not change to STANDUP on this path: at 1.9 s, past the timeout of 1.0 s, it
    // is still GROUNDHIT, and by 2.3 s the enemy is up.
    EXPECT_EQ(ai.enemyState, UNITSTATE::GROUNDHIT);
    scene.run_seconds(0.4f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
}

// The spark shows where the blow met the body: on the attacker's side, at
// the blow's height, in front of the body; a BangBang scene shows none.
TEST_F(EnemyActionsTest, HitEffectsSitWhereTheBlowLandsAndAreSilencedByBangBang) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    ai.defendChance = 0;
    engine::GameObject& cam = scene.world.create_object("Camera");
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>();
    auto& shake = cam.add_component<kravok::CamShake>();
    scene.run_frames(3);

    DamageObject d = scene.blow(1);
    ai.Hit(d);
    auto effects = scene.world.find_all_with_tag("HitEffect");
    ASSERT_EQ(effects.size(), 1u);
    const engine::Vec3 at = effects[0]->transform().position();
    const engine::Vec3 enemy = ai.transform().position();
    // The fighter is to the left of the enemy at x = 1, so side is -1 and the spark is expected
    // one capsule radius below the enemy's x.
    const float side = scene.player->transform().position().x > enemy.x ? 1.0f : -1.0f;
    EXPECT_NEAR(at.x, enemy.x + side * ai.capsule->radius(), 1e-4f) << "on the attacker's side";
    // The height is measured from the attacker's feet, not from the enemy's.
    EXPECT_NEAR(at.y, scene.player->transform().position().y + d.collHeight, 1e-4f);
    EXPECT_GT(at.z, enemy.z) << "in front of the body";
    EXPECT_LT(at.y, enemy.y + 1.8f) << "not above the head";

    scene.run_seconds(1.0f);
    engine::GameObject& bang = scene.world.create_object("BangBang");
    // The component raises the static bang_effect flag while it exists. A blow then still makes
    // its sound and shakes the camera but adds no spark.
    bang.add_component<kravok::BangBang>();
    ai.Hit(d);
    EXPECT_EQ(scene.hit_effects(), 1) << "no new effect";
    EXPECT_EQ(scene.sounds("Punch"), 2);
    EXPECT_GT(shake.running_sequence_count(), 0);

    scene.world.destroy(&bang);
    // Read without a frame in between: destroying the object must lower the flag at once, so that
    // the next effect is shown again.
    EXPECT_FALSE(kravok::BangBang::bang_effect);
    ai.ShowHitEffectAtPosition({1, 1, 0});
    EXPECT_EQ(scene.hit_effects(), 2);
}

// ---- movement and probes ----

TEST_F(EnemyActionsTest, MoveStopsInNoMovementStatesAndAddsGravityOtherwise) {
    EnemyAI& ai = scene.add_enemy({5, 0, 0});
    ai.sightDistance = 0;
    scene.run_frames(2);
    ai.enemyState = UNITSTATE::ATTACK;
    ai.Move({1, 0, 0}, 3);
    // Every axis is zeroed in such a state, the vertical one included, so no gravity is added
    // either. The velocity is still marked to be applied, which is what stops a body already
    // moving.
    EXPECT_EQ(ai.fixedVelocity, Vec3::zero());
    EXPECT_TRUE(ai.updateVelocity);
    ai.enemyState = UNITSTATE::WALK;
    ai.Move({1, 0, 0.5f}, 2);
    EXPECT_FLOAT_EQ(ai.fixedVelocity.x, 2);
    // The direction is not normalised: 0.5 times the speed of 2 gives 1.
    EXPECT_FLOAT_EQ(ai.fixedVelocity.z, 1);
    // One physics step of 0.02 s adds about -0.196 to the body's present vertical speed, so a fall
    // goes on gathering speed while the enemy walks.
    EXPECT_NEAR(ai.fixedVelocity.y, ai.rb->velocity().y - 9.81f * 0.02f, 1e-4f);
    // Two frames last about 0.033 s, longer than one physics step of 0.02 s, so at least one step
    // takes up the velocity.
    scene.run_frames(2);
    EXPECT_FALSE(ai.updateVelocity) << "applied at the physics step";
}

TEST_F(EnemyActionsTest, KeepingAMiddleDistanceWalksInBacksOffOrStands) {
    struct Case {
        float start_x;
        float low, high;  // where it ends up
    };
    // Farther than 3: walks in to 3; nearer than 2: backs off to 2; in
    // between: stays.
    const Case cases[] = {{7.0f, 2.9f, 3.3f}, {1.6f, 1.9f, 2.3f}, {2.5f, 2.45f, 2.55f}};
    // The limits allow for stopping a little late: from 7 the enemy may halt just outside 3, from
    // 1.6 just past 2, and from 2.5 it may hardly move.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start_x);
        EnemyAI& ai = scene.add_enemy({c.start_x, 0, 0});
        ai.enemyTactic = kravok::ENEMYTACTIC::KEEPMEDIUMDISTANCE;
        // An enemy in range would attack and leave the distance it is meant to keep.
        ai.hitZRange = 0;  // never in attack range
        scene.run_seconds(4.0f);
        EXPECT_GE(ai.transform().position().x, c.low);
        EXPECT_LE(ai.transform().position().x, c.high);
        scene.world.destroy(&ai.game_object());
        scene.run_frames(1);
    }
}

TEST_F(EnemyActionsTest, AWalkStopsAtACliffEdgeAndAtAWall) {
    // The ground ends at x = -2; the fighter floats beyond the gap.
    scene.world.destroy(scene.ground);
    // Centred at -7 and 10 wide, the box reaches from -12 to -2, with its top at y = 0.
    physics_scene::add_box(scene.world, "ledge", {-7, -0.5f, 0}, {10, 1, 10});
    // The fighter is placed past the edge, so the enemy starting at -6 has to walk towards the gap
    // to reach it.
    scene.player->transform().set_position({-0.5f, 0, 0});
    EnemyAI& ai = scene.add_enemy({-6, 0, 0});
    ai.lookaheadDistance = 0.2f;
    scene.run_seconds(5.0f);
    EXPECT_TRUE(ai.cliffSpotted);
    EXPECT_GT(ai.transform().position().y, -0.1f) << "did not fall";
    EXPECT_LT(ai.transform().position().x, -2.0f);
    // The enemy has to stop near the edge, not merely stay on the ledge: it started at -6.
    EXPECT_GT(ai.transform().position().x, -2.9f);

    ai.ignoreCliffs = true;
    EXPECT_FALSE(ai.PitfallSpotted());
    // The probe also writes its result to cliffSpotted, so with ignoreCliffs on it clears the flag
    // left by the walk.
    EXPECT_FALSE(ai.cliffSpotted);

    // The near face is at x = -4.1, which is 0.9 from the enemy's new place at -5 and so within
    // the look-ahead of 1.0.
    physics_scene::add_box(scene.world, "wall", {-4, 1, 0}, {0.2f, 2, 4});
    ai.transform().set_position({-5, 0, 0});
    ai.moveDirection = {1, 0, 0};
    ai.lookaheadDistance = 1.0f;
    scene.run_frames(2);
    EXPECT_TRUE(ai.WallSpotted());
    ai.moveDirection = {-1, 0, 0};
    // The probe follows moveDirection: with the same wall still there, it finds nothing once the
    // enemy heads the other way.
    EXPECT_FALSE(ai.WallSpotted());
}

TEST_F(EnemyActionsTest, TriggerVolumesAreNeitherGroundNorWall) {
    EnemyAI& ai = scene.add_enemy({3, 0, 0});
    ai.sightDistance = 0;
    // The volume spans x from 0 to 6 and y from -1 to 3, so it encloses the enemy and its probes.
    // With the ground removed it is all they could find, and a probe that counted triggers would
    // report ground or a wall.
    auto& area = physics_scene::add_box(scene.world, "area", {3, 1, 0}, {6, 4, 6});
    area.get_component<engine::BoxCollider>()->set_is_trigger(true);
    scene.world.destroy(scene.ground);
    scene.run_frames(2);
    EXPECT_FALSE(ai.IsGrounded());
    EXPECT_FALSE(ai.WallSpotted());
    EXPECT_TRUE(ai.PitfallSpotted());
}

TEST_F(EnemyActionsTest, RandomValuesStayWithinTheirFactors) {
    EnemyAI& ai = scene.add_enemy({5, 0, 0});
    ai.sightDistance = 0;
    ai.KnockdownTimeout = 1.0f;
    scene.run_frames(1);
    // low and high are factors on base, so an attackInterval of 1.2 may come out between 0.84 and
    // 1.8.
    struct Range {
        float* value;
        float base, low, high;
    };
    for (int i = 0; i < 30; ++i) {
        // SetRandomValues scales the fields in place, so they are put back each round. Otherwise
        // the factors would multiply from round to round and leave the range.
        ai.walkSpeed = 1.95f;
        ai.walkBackwardSpeed = 1.2f;
        ai.attackInterval = 1.2f;
        ai.KnockdownTimeout = 1.0f;
        ai.KnockdownUpForce = 5.0f;
        ai.KnockbackForce = 4.0f;
        ai.SetRandomValues();
        const Range ranges[] = {
            {&ai.walkSpeed, 1.95f, 0.8f, 1.2f},       {&ai.walkBackwardSpeed, 1.2f, 0.8f, 1.2f},
            {&ai.attackInterval, 1.2f, 0.7f, 1.5f},   {&ai.KnockdownTimeout, 1.0f, 0.7f, 1.5f},
            {&ai.KnockdownUpForce, 5.0f, 0.8f, 1.2f}, {&ai.KnockbackForce, 4.0f, 0.7f, 1.5f}};
        for (const Range& r : ranges) {
            EXPECT_GE(*r.value, r.base * r.low - 1e-5f);
            EXPECT_LE(*r.value, r.base * r.high + 1e-5f);
        }
    }
}

}  // namespace
