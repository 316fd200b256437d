// The fighter struck: blocking, the hit threshold, knockdown counting, hits
// in the air, a killing hit, and weapons worn out in the hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/fighter_scene.h"
#include "combat/items/weapon.h"

namespace {

using engine::Vec3;
using fighter_scene::FighterScene;
using kravok::INPUTACTION;
using kravok::UNITSTATE;

// Strikes the fighter with hand-built damage records through PlayerCombat::Hit and checks the
// health, unit state, sounds and screen messages that follow. The tests share this fixture: setup
// turns the fighter to +x, lets the opening time windows run out and places the attacker, and blow
// names that attacker as the source, so setup has to come first. Health starts at 20, and the
// expected values are 20 less the damage that landed. The weapon tests at the end go through the
// punch button instead and watch uses being spent.
struct HitFixture : ::testing::Test {
    FighterScene s;
    engine::GameObject* attacker = nullptr;

    // Facing Left (+x); the attacker stands `dx` along x from the fighter.
    void setup(float dx = 1.0f) {
        s.settle(+1);
        s.world.run_seconds(2.5f);  // past the start's hit window and count
        attacker = &s.world.create_object("Attacker");
        attacker->transform().set_position(s.fighter->transform().position() + Vec3{dx, 0, 0});
    }
    kravok::DamageObject blow(int damage = 1) {
        kravok::DamageObject d(damage, attacker);
        // "Punch" is among the names the scene's audio player knows, so a hit that lands can be
        // counted with heard("Punch").
        d.hitSFX = "Punch";
        return d;
    }
    int hp() const { return s.health->CurrentHp; }
};

// Against the plain front guard, "behind" changes the side alone and "override" the record's
// DefenceOverride alone. The third row is "behind" with blocking from behind switched on.
struct DefendCase {
    const char* name;
    float attacker_dx;  // +: in front of a fighter facing +x
    bool from_behind_blocks;
    bool override_defence;
    bool blocked;
};

class DefendTable : public HitFixture, public ::testing::WithParamInterface<DefendCase> {};

TEST_P(DefendTable, AGuardStopsHitsFromTheFrontOnly) {
    const DefendCase& c = GetParam();
    s.combat->blockAttacksFromBehind = c.from_behind_blocks;
    setup(c.attacker_dx);
    // The guard is a flag that is held, not an event, so frames must run before the state shows
    // it. It stays down for the rest of the test, through the push as well.
    kravok::InputManager::defendKeyDown = true;
    s.world.run_frames(2);
    // The rows that expect a full hit mean something only if the guard was really up and the
    // facing was +x, hence ASSERT before the blow.
    ASSERT_EQ(s.state(), UNITSTATE::DEFEND);
    ASSERT_EQ(s.combat->currentDirection, kravok::DIRECTION::Left);

    kravok::DamageObject d = blow(3);
    d.DefenceOverride = c.override_defence;
    s.combat->Hit(d);
    if (c.blocked) {
        // A blocked blow of 3 takes nothing at all, not a reduced amount.
        EXPECT_EQ(hp(), 20);
        EXPECT_EQ(s.state(), UNITSTATE::DEFEND);
        // Pushed away from the attacker by the knock-back force (the guard
        // stops the fighter between the push's steps).
        const float away = c.attacker_dx > 0 ? -1.0f : 1.0f;
        const float x0 = s.fighter->transform().position().x;
        float peak = 0;
        for (int i = 0; i < 10; ++i) {
            s.world.run_frames(1);
            // Multiplying by `away` makes the push positive on both sides: with the attacker at
            // +1, away is -1 and a speed of -1.5 counts as 1.5. The peak is kept because the speed
            // does not hold from frame to frame.
            peak = std::max(peak, s.body().velocity().x * away);
        }
        EXPECT_NEAR(peak, 1.5f, 0.1f);
        EXPECT_GT((s.fighter->transform().position().x - x0) * away, 0.02f);
    } else {
        EXPECT_EQ(hp(), 17);
        EXPECT_EQ(s.state(), UNITSTATE::HIT);
        EXPECT_FALSE(s.animator().get_bool("Defend"));
    }
}

INSTANTIATE_TEST_SUITE_P(Guards, DefendTable,
                         ::testing::Values(DefendCase{"front", 1.0f, false, false, true},
                                           DefendCase{"behind", -1.0f, false, false, false},
                                           DefendCase{"behind_with_block_from_behind", -1.0f, true,
                                                      false, true},
                                           DefendCase{"override", 1.0f, false, true, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HitFixture, HitsSoonerThanTheThresholdAreIgnoredButStillShowThePanel) {
    setup();
    kravok::DamageObject d = blow(2);
    s.combat->Hit(d);
    s.world.run_seconds(0.1f);
    s.combat->Hit(d);
    EXPECT_EQ(hp(), 18);
    // Two messages for one loss of health: the ignored hit still reached the screen, though it
    // left the health at 20 - 2 = 18.
    EXPECT_EQ(s.screen->count("ActivateInGamePanel"), 2);
    // The wait counts from the hit that landed: 0.1 + 0.15 = 0.25 s. Just 0.15 s have passed since
    // the ignored one.
    s.world.run_seconds(0.15f);
    s.combat->Hit(d);
    EXPECT_EQ(hp(), 16) << "0.25 s after the last hit that landed";
}

TEST_F(HitFixture, ANormalHitFlinchesAndRecovers) {
    setup();
    kravok::DamageObject d = blow(1);
    s.combat->Hit(d);
    EXPECT_EQ(s.state(), UNITSTATE::HIT);
    EXPECT_EQ(s.heard("HitVoice"), 0) << "sounds start at the end of the frame";
    s.world.run_frames(1);
    EXPECT_EQ(s.heard("Punch"), 1);
    EXPECT_EQ(s.heard("HitVoice"), 1);
    EXPECT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 0.5f));
}

struct KnockCase {
    const char* name;
    // Seconds from the end of setup, in rising order, since the loop can only run the clock
    // forward. Gaps of 1.5 s keep the succession alive; a gap of 2.5 s breaks it, so the last hit
    // is no longer the third in a row.
    std::vector<float> times;
    bool knocked_down;
};

class KnockdownCount : public HitFixture, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockdownCount, ThreeHitsInQuickSuccessionKnockTheFighterDown) {
    setup();
    const float start = s.now();
    bool knocked = false;
    for (float t : GetParam().times) {
        // The small allowance keeps float rounding in the clock from pushing a hit one frame late.
        // The limit of 4 s is longer than the widest gap, 2.5 s.
        s.run_until([&] { return s.now() >= start + t - 1e-4f; }, 4);
        kravok::DamageObject d = blow(1);
        s.combat->Hit(d);
        knocked = knocked || s.state() == UNITSTATE::KNOCKDOWN;
    }
    EXPECT_EQ(knocked, GetParam().knocked_down);
    // 20 - 3 x 1 in both rows: all three hits landed, so the timing alone decides the knockdown.
    EXPECT_EQ(hp(), 17);
}

INSTANTIATE_TEST_SUITE_P(Counts, KnockdownCount,
                         ::testing::Values(KnockCase{"gaps_of_1_5", {0, 1.5f, 3.0f}, true},
                                           KnockCase{"gap_of_2_5", {0, 2.5f, 3.0f}, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HitFixture, AKnockdownLaunchesLandsAndStandsUp) {
    setup();
    kravok::DamageObject d = blow(1);
    d.knockDown = true;
    s.combat->Hit(d);
    EXPECT_EQ(s.state(), UNITSTATE::KNOCKDOWN);
    EXPECT_EQ(s.combat->hitKnockDownCount, 0);
    // Up and away from the attacker, who stands at +x.
    ASSERT_TRUE(s.run_until([&] { return s.fighter->transform().position().y > 0.3f; }, 1));
    EXPECT_LT(s.body().velocity().x, 0);
    // Not hitable while down.
    s.combat->Hit(d);
    // Still 20 - 1: the second blow took nothing.
    EXPECT_EQ(hp(), 19);
    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::STANDUP; }, 3));
    EXPECT_GE(s.heard("Drop"), 1);
    EXPECT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1.0f));
    EXPECT_NEAR(s.body().velocity().x, 0, 0.05f);
}

TEST_F(HitFixture, AHitInTheAirKnocksDownWhateverTheCount) {
    setup();
    s.press(INPUTACTION::JUMP);
    ASSERT_TRUE(s.run_until([&] { return s.fighter->transform().position().y > 0.5f; }, 1));
    ASSERT_EQ(s.state(), UNITSTATE::JUMPING);
    kravok::DamageObject d = blow(1);
    // The same plain blow that gives a mere flinch on the ground, and the first one, so being in
    // the air is what decides.
    s.combat->Hit(d);
    EXPECT_EQ(s.state(), UNITSTATE::KNOCKDOWN);
    s.world.run_frames(2);
    EXPECT_FALSE(s.movement->jumpInProgress) << "the knockdown ends the jump";
    // The jump's running sequence has to be gone too, not just its flag.
    EXPECT_EQ(s.movement->running_sequence_count(), 0);
}

TEST_F(HitFixture, AKillingHitShowsTheHitButNoFlinchAndLosesTheLevelTwoSecondsLater) {
    int effects = 0;
    // The template's factory counts its own calls, so `effects` is the number of sparks spawned.
    s.bridge->HitEffect =
        engine::Template("Spark", [&effects](engine::World& w) -> engine::GameObject& {
            ++effects;
            return w.create_object("Spark");
        });
    setup();
    // Lowered after setup so that 5 damage overshoots: 2 - 5 would be -3, and the health must stop
    // at 0.
    s.health->CurrentHp = 2;
    kravok::DamageObject d = blow(5);
    s.combat->Hit(d);
    EXPECT_EQ(hp(), 0);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(s.combat->isDead);
    EXPECT_NE(s.state(), UNITSTATE::HIT);
    EXPECT_TRUE(s.animator().get_bool("Death"));
    // A dead fighter ignores buttons.
    s.press(INPUTACTION::PUNCH);
    EXPECT_NE(s.state(), UNITSTATE::PUNCH);

    // 1.9 s and then 1.9 + 0.2 = 2.1 s bracket the two-second delay from both sides.
    s.world.run_seconds(1.9f);
    EXPECT_EQ(s.screen->count("lost"), 0);
    s.world.run_seconds(0.2f);
    EXPECT_EQ(s.screen->count("lost"), 1);
    EXPECT_TRUE(kravok::GameManager::is_game_ended);
}

// A weapon that wears on use with one use left, with its hand model.
std::shared_ptr<kravok::Weapon> one_use_weapon() {
    auto w = std::make_shared<kravok::Weapon>();
    w->weaponName = "bat";
    w->timesToUse = 1;
    w->degenerateType = kravok::DEGENERATETYPE::DEGENERATEONUSE;
    w->damageObject = fighter_scene::attack("WeaponSwing", 0.5f, 4);
    w->useSound = "WeaponSwing";
    w->breakSound = "WeaponBreak";
    w->playerHandPrefab = engine::Template("bat", [](engine::World& wd) -> engine::GameObject& {
        return wd.create_object("BatInHand");
    });
    return w;
}

TEST_F(HitFixture, AWeaponWithOneUseBreaksAfterTheSwingAndTheFistsComeBack) {
    setup();
    auto weapon = one_use_weapon();
    s.combat->equipWeapon(weapon);
    // Equipping works on the weapon passed in, not on a copy: it fills in the hand instance and
    // the inflictor, which the test reads through its own pointer.
    ASSERT_TRUE(weapon->playerHandInstance);
    EXPECT_EQ(weapon->playerHandInstance->transform().parent(), &s.combat->weaponBone->transform());
    EXPECT_EQ(weapon->damageObject->inflictor.get(), s.fighter);

    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::USEWEAPON);
    EXPECT_EQ(s.combat->lastAttackInput, INPUTACTION::WEAPONATTACK);
    // The use is spent as the swing starts, while the weapon itself goes later.
    EXPECT_EQ(weapon->timesToUse, 0);
    // The swing lasts 0.5 s: at 0.4 s the bat is still held, at 0.6 s it has broken.
    s.world.run_seconds(0.4f);
    EXPECT_TRUE(s.combat->currentWeapon) << "broken only once the swing is over";
    s.world.run_seconds(0.2f);
    EXPECT_FALSE(s.combat->currentWeapon);
    EXPECT_FALSE(s.world.find("BatInHand"));
    EXPECT_EQ(s.heard("WeaponSwing"), 1);
    EXPECT_EQ(s.heard("WeaponBreak"), 1);

    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1);
    // Longer than the 0.5 s reset time of the attacks, so the next punch has to be step 0.
    s.world.run_seconds(1);
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::PUNCH);
    EXPECT_EQ(s.combat->lastAttack, s.combat->PunchCombo[0]);
}

TEST_F(HitFixture, AWeaponWornOnHitsLosesAUseOnlyWhenItHits) {
    setup();
    auto weapon = one_use_weapon();
    weapon->timesToUse = 3;
    weapon->degenerateType = kravok::DEGENERATETYPE::DEGENERATEONHIT;
    s.combat->equipWeapon(weapon);
    s.press(INPUTACTION::PUNCH);  // a swing at nothing
    // A press changes the state at once, so this wait cannot end before the swing has begun.
    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1);
    EXPECT_EQ(weapon->timesToUse, 3);

    // In front and one unit up, matching the collHeight of 1.0 in the weapon's attack record.
    s.add_target(s.fighter->transform().position() + Vec3{0.9f, 1, 0});
    s.press(INPUTACTION::PUNCH);
    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1);
    EXPECT_EQ(weapon->timesToUse, 2);
    EXPECT_TRUE(s.combat->currentWeapon);
}

}  // namespace
