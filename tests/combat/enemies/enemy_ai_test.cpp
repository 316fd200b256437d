// The enemy's decisions: distance bands, sight, the attack interval, the
// cliff flag, the depth fan-out, death and the blink-out.
#include "combat/enemies/enemy_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/enemy_scene.h"

namespace {

using enemy_scene::EnemyScene;
using engine::Vec3;
using kravok::EnemyAI;
using kravok::ENEMYTACTIC;
using kravok::RANGE;
using kravok::UNITSTATE;

// Google Test builds a new fixture for each test, so every test here starts with its own fighter
// at the origin and no enemies. A test adds enemies with the shipped tuning, overrides the fields
// it depends on, and steps the world, because an enemy starts and looks around only as frames run.
// It then moves the fighter, calls Hit or AI directly, or sends a message, and reads the result
// from the enemy's fields, the shared EnemyManager list and the scene's sound counts. Expected
// distances rely on that tuning, so changing it can move them.
struct EnemyAITest : ::testing::Test {
    EnemyScene scene;
};

TEST_F(EnemyAITest, DistanceBandsWithTheDefaults) {
    struct Case {
        Vec3 fighter;  // relative to the enemy
        RANGE expected;
    };
    // Depth counts separately from straight distance. The offset (-1.4, 0.9) is about 1.66 long
    // and still in attack range, while (1.0, 1.0) is only about 1.41 long and falls into the close
    // band because its depth is too great.
    const Case cases[] = {
        {{1.0f, 0, 0}, RANGE::ATTACKRANGE},   {{-1.4f, 0, 0.9f}, RANGE::ATTACKRANGE},
        {{1.0f, 0, 1.0f}, RANGE::CLOSERANGE}, {{1.0f, 0, -1.5f}, RANGE::CLOSERANGE},
        {{2.0f, 0, 0}, RANGE::CLOSERANGE},    {{-2.9f, 0, 0}, RANGE::CLOSERANGE},
        {{3.0f, 0, 0}, RANGE::MIDRANGE},      {{3.5f, 0, 0}, RANGE::MIDRANGE},
        {{3.5f, 0, 3.0f}, RANGE::FARRANGE},   {{5.0f, 0, 0}, RANGE::FARRANGE},
    };
    EnemyAI& ai = scene.add_enemy({0, 0, 5});
    // Zero sight keeps the enemy from noticing the fighter, so it stays at z = 5 and the offsets
    // in the table remain exact.
    ai.sightDistance = 0;
    scene.run_frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fighter.x << "," << c.fighter.z);
        scene.player->transform().set_position(Vec3{0, 0, 5} + c.fighter);
        EXPECT_EQ(ai.GetDistanceToTarget(), c.expected);
        EXPECT_FLOAT_EQ(ai.distance, c.fighter.length());
    }
    // Without a target the answer is the far band, so callers get a usable range instead of a
    // failure.
    ai.target.reset();
    EXPECT_EQ(ai.GetDistanceToTarget(), RANGE::FARRANGE);
}

TEST_F(EnemyAITest, AnEnemyActsOnlyOnceItHasSeenTheFighter) {
    EnemyAI& ai = scene.add_enemy({12, 0, 0});
    scene.run_seconds(1.0f);
    EXPECT_FALSE(ai.targetSpotted);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    EXPECT_NEAR(ai.transform().position().x, 12, 0.01f);

    // The gap shrinks from 12 to 9, so the tuned sight distance has to lie between those two for
    // this test to hold.
    scene.player->transform().set_position({3, 0, 0});
    scene.run_frames(1);
    EXPECT_TRUE(ai.targetSpotted);
    // It never forgets, even when the fighter walks out of sight again.
    scene.player->transform().set_position({-5, 0, 0});
    // The fighter is now 17 away, further than the 12 that went unnoticed at first, so only the
    // remembered sighting can make the enemy walk.
    scene.run_seconds(1.0f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::WALK);
    EXPECT_LT(ai.transform().position().x, 11.0f);
}

TEST_F(EnemyAITest, InRangeItStandsFacingTheFighterUntilTheIntervalHasPassed) {
    EnemyAI& ai = scene.add_enemy({1.2f, 0, 0});
    ai.attackInterval = 1.0f;
    scene.run_frames(2);  // start, then sight
    // Restarting the interval here gives the two waits a known origin: 0.8 s falls short of the 1
    // s interval, and 0.8 + 0.3 = 1.1 s is past it.
    ai.lastAttackTime = scene.world.time().time();
    scene.run_seconds(0.8f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    // The fighter lies towards lower x, and in this setup facing it reads as Right with a forward
    // vector along negative z, not along x.
    EXPECT_EQ(ai.currentDirection, kravok::DIRECTION::Right);
    EXPECT_NEAR(ai.transform().forward().z, -1.0f, 1e-3f) << "turned towards the fighter";
    EXPECT_NEAR(ai.transform().position().x, 1.2f, 0.02f) << "no walking";
    scene.run_seconds(0.3f);
    EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
}

TEST_F(EnemyAITest, EveryTacticStrikesWhenTheFighterComesIntoRange) {
    for (ENEMYTACTIC tactic : {ENEMYTACTIC::STANDSTILL, ENEMYTACTIC::KEEPFARDISTANCE}) {
        SCOPED_TRACE(static_cast<int>(tactic));
        EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
        ai.SetEnemyTactic(tactic);
        ai.attackInterval = 0;
        scene.run_frames(3);
        EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
        // Both rounds place their enemy at the same spot, so the old one is removed and a frame is
        // run before the next is added.
        scene.world.destroy(&ai.game_object());
        scene.run_frames(1);
    }
}

TEST_F(EnemyAITest, ACliffFlagKeepsAnEngagerStillAndKeepersWalking) {
    struct Case {
        ENEMYTACTIC tactic;
        bool moves;
    };
    const Case cases[] = {{ENEMYTACTIC::ENGAGE, false},
                          {ENEMYTACTIC::KEEPCLOSEDISTANCE, true},
                          {ENEMYTACTIC::KEEPMEDIUMDISTANCE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tactic));
        EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
        ai.attackInterval = 0;
        ai.SetEnemyTactic(c.tactic);
        scene.run_frames(2);
        // With no attack interval the enemy may already have struck during the two frames, so its
        // state is put back to idle. The cliff flag is then raised and the movement request
        // cleared by hand, and AI is called directly: whatever changes comes from that single
        // decision, with no frame in between.
        ai.enemyState = UNITSTATE::IDLE;
        ai.cliffSpotted = true;
        ai.updateVelocity = false;
        ai.AI();
        EXPECT_NE(ai.enemyState, UNITSTATE::ATTACK) << "no attack at a cliff edge";
        EXPECT_EQ(ai.updateVelocity, c.moves) << "a movement request";
        EXPECT_EQ(ai.enemyState == UNITSTATE::WALK, c.moves);
        // The keepers' walk refreshes the flag: on flat ground it clears.
        EXPECT_EQ(ai.cliffSpotted, !c.moves);
        scene.world.destroy(&ai.game_object());
        scene.run_frames(1);
    }
}

TEST_F(EnemyAITest, EnemiesStartingTogetherFanOutInDepth) {
    EnemyAI* ai[3];
    for (int i = 0; i < 3; ++i) ai[i] = &scene.add_enemy({8.0f + static_cast<float>(i), 0, 0});
    scene.run_frames(1);
    // Just after starting, ZSpread still holds the plain start index, here 2 for the third enemy.
    // Shortly afterwards it is replaced by a centred slot; the values expected in these tests fit
    // (index - (count - 1) / 2) * 1.2, which gives -1.2, 0 and 1.2 for three enemies.
    EXPECT_FLOAT_EQ(ai[2]->ZSpread, 2);
    scene.run_seconds(0.15f);
    EXPECT_NEAR(ai[0]->ZSpread, -1.2f, 1e-5f);
    EXPECT_NEAR(ai[1]->ZSpread, 0.0f, 1e-5f);
    EXPECT_NEAR(ai[2]->ZSpread, 1.2f, 1e-5f);
}

TEST_F(EnemyAITest, TheDepthSlotIsCappedOnTheFarSideOnly) {
    EnemyAI* ai[5];
    for (int i = 0; i < 5; ++i) ai[i] = &scene.add_enemy({8.0f + static_cast<float>(i), 0, 0});
    scene.run_seconds(0.15f);
    // Five enemies would get -2.4, -1.2, 0, 1.2 and 2.4. The first keeps its full -2.4, while the
    // last is cut from 2.4 to 1.3.
    EXPECT_NEAR(ai[0]->ZSpread, -2.4f, 1e-5f);
    EXPECT_NEAR(ai[3]->ZSpread, 1.2f, 1e-5f);
    EXPECT_NEAR(ai[4]->ZSpread, 1.3f, 1e-5f) << "attackRangeDistance - 0.1";
}

TEST_F(EnemyAITest, EnemiesThatLeftWithoutDyingDoNotSkewTheFanOut) {
    // Two enemies removed by something other than death (a kill box).
    for (int i = 0; i < 2; ++i) scene.add_enemy({8.0f + static_cast<float>(i), 0, 0});
    scene.run_frames(1);
    for (auto* e : scene.world.find_all_with_tag("Enemy")) scene.world.destroy(e);
    scene.run_frames(1);

    EnemyAI& a = scene.add_enemy({8, 0, 0});
    EnemyAI& b = scene.add_enemy({9, 0, 0});
    scene.run_seconds(0.15f);
    EXPECT_EQ(kravok::EnemyManager::enemyList.size(), 2u);
    // Two registered enemies give -0.6 and 0.6. Had the two removed ones still counted, the new
    // pair would be third and fourth of four, with slots 0.6 and 1.3.
    EXPECT_NEAR(a.ZSpread, -0.6f, 1e-5f);
    EXPECT_NEAR(b.ZSpread, 0.6f, 1e-5f);
}

TEST_F(EnemyAITest, DeathDropsTheBodyToDefaultAndRemovesItAboutFourSecondsLater) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    EnemyAI& other = scene.add_enemy({6.0f, 0, 0});
    // The bystander shows that only the dead enemy leaves the list. Its AI is off so that it takes
    // no part in the fight.
    other.enableAI = false;
    int destroyed = 0;
    // The handler refers to locals of this test, so it is unsubscribed under the same key, the
    // fixture pointer, before they go out of scope.
    kravok::EnemyActions::OnUnitDestroy.subscribe(this, [&](engine::Ref<engine::GameObject> g) {
        destroyed += g.get() == &ai.game_object();
    });
    scene.run_frames(3);

    kravok::DamageObject kill = scene.blow(100);
    ai.Hit(kill);
    // This reference turns false once the object is gone, which lets the end of the test check the
    // removal without touching the enemy itself.
    engine::Ref<engine::GameObject> body(&ai.game_object());
    EXPECT_TRUE(ai.isDead);
    EXPECT_FALSE(ai.enableAI);
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEATH);
    EXPECT_EQ(body->layer(), engine::layer::Default);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene.sounds("EnemyDeath"), 1);
    EXPECT_TRUE(scene.animator_of(ai).get_bool("isDead"));
    EXPECT_TRUE(kravok::EnemyManager::enemyList.size() == 1 &&
                kravok::EnemyManager::enemyList[0] == &other.game_object());

    // Hit boxes test the layers "Player", "Enemy" and "DestroyableObject":
    // none of them finds the body any more.
    auto& physics = *scene.world.service<engine::Physics>();
    const engine::LayerMask hit_layers =
        engine::LayerMask::named({"Player", "Enemy", "DestroyableObject"});
    const Vec3 chest = body->transform().position() + Vec3{0, 1, 0};
    auto* capsule = body->get_component<engine::CapsuleCollider>();
    auto found = physics.overlap_box(chest, {0.3f, 0.3f, 0.3f}, hit_layers);
    EXPECT_EQ(std::count(found.begin(), found.end(), engine::Ref<engine::Collider>(capsule)), 0);
    // The same box on the Default layer does find the capsule, which proves that the zero above
    // comes from the layer and not from a box that missed.
    found = physics.overlap_box(chest, {0.3f, 0.3f, 0.3f},
                                engine::LayerMask::of(engine::layer::Default));
    EXPECT_EQ(std::count(found.begin(), found.end(), engine::Ref<engine::Collider>(capsule)), 1);

    // A projectile finds bodies by tag: its hit must change nothing now.
    scene.run_seconds(1.0f);
    ai.Hit(kill);
    EXPECT_EQ(destroyed, 1) << "counted once";
    EXPECT_EQ(scene.sounds("Punch"), 1) << "no second hit sound";

    scene.run_seconds(2.5f);  // 3.5 s after death: still blinking
    // The enemy component lives on this body, so the reads below are valid only while it exists.
    // They also show that enemyState returns to idle after death while the animator stays in its
    // death state, so isDead is the field that tells a corpse from a waiting enemy.
    ASSERT_TRUE(body);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE) << "set back to idle every frame";
    EXPECT_TRUE(scene.animator_of(ai).is_in_state("death"));
    scene.run_seconds(1.0f);
    EXPECT_FALSE(body) << "removed after the 2 s delay and 2 s of blinking";
    kravok::EnemyActions::OnUnitDestroy.unsubscribe(this);
}

TEST_F(EnemyAITest, KilledOnTheGroundItPlaysTheGroundHitAndStaysDown) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    // The short timeout makes standing up due soon after landing. The 90 frames at the end outlast
    // it, so an enemy that was going to get up would be caught doing so.
    ai.KnockdownTimeout = 0.3f;
    scene.run_frames(3);
    kravok::DamageObject knock = scene.blow(1);
    knock.knockDown = true;
    ai.Hit(knock);
    // The frame limit keeps a knockdown that never lands from hanging the test; the assertion
    // after the loop then reports it.
    for (int i = 0; i < 300 && ai.enemyState != UNITSTATE::KNOCKDOWNGROUNDED; ++i)
        scene.run_frames(1);
    ASSERT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    kravok::DamageObject kill = scene.blow(100);
    kill.isGroundAttack = true;
    ai.Hit(kill);
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEATH);
    EXPECT_TRUE(ai.is_sequence_running("GroundHit"));
    EXPECT_EQ(scene.sounds("EnemyGroundPunchHit"), 1);
    for (int i = 0; i < 90; ++i) {
        scene.run_frames(1);
        ASSERT_FALSE(scene.animator_of(ai).is_in_state("stand_up"));
        ASSERT_FALSE(scene.animator_of(ai).is_in_state("idle"));
    }
}

}  // namespace

namespace {

TEST_F(EnemyAITest, AnAirStrikeKillsAsAKillingBlowDoesOnceEvenThroughInvulnerability) {
    EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    int destroyed = 0;
    kravok::EnemyActions::OnUnitDestroy.subscribe(this, [&](engine::Ref<engine::GameObject> g) {
        destroyed += g.get() == &ai.game_object();
    });
    scene.run_frames(3);
    auto* health = ai.get_component<kravok::HealthSystem>();
    ASSERT_NE(health, nullptr);
    health->invulnerable = true;  // mid-knockdown, say
    // The message reaches the enemy by name, and the kill goes through although the health system
    // is flagged invulnerable: health drops to 0 and the death is announced. Sending it again
    // finds the enemy dead and announces nothing.
    ai.game_object().send_message("die_with_air_strike");
    EXPECT_TRUE(ai.isDead);
    EXPECT_EQ(health->CurrentHp, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene.sounds("EnemyDeath"), 1);
    ai.game_object().send_message("die_with_air_strike");
    EXPECT_EQ(destroyed, 1);
    kravok::EnemyActions::OnUnitDestroy.unsubscribe(this);
}

}  // namespace
