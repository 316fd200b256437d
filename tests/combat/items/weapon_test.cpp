#include "combat/items/weapon.h"

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "support/test_world.h"

namespace {

using kravok::DEGENERATETYPE;
using kravok::Weapon;

struct WearCase {
    const char* name;
    DEGENERATETYPE type;
    int timesToUse;
    // u = a swing, counted as the fighter's combat counts it (useWeapon for
    // a weapon that wears on use), h = the swing hit something.
    const char* events;
    int uses_left;
    bool sounds_like_breaking;
};

class WeaponWear : public ::testing::TestWithParam<WearCase> {};

TEST_P(WeaponWear, CountsUsesAsItsTypeSays) {
    const WearCase& c = GetParam();
    Weapon w;
    w.degenerateType = c.type;
    w.timesToUse = c.timesToUse;
    w.breakSound = "glass";
    w.damageObject->hitSFX = "thud";
    for (const char* e = c.events; *e; ++e) {
        if (*e == 'u' && w.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) w.useWeapon();
        if (*e == 'h') w.onHitSomething();
    }
    EXPECT_EQ(w.timesToUse, c.uses_left);
    EXPECT_EQ(w.damageObject->hitSFX, c.sounds_like_breaking ? "glass" : "thud");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponWear,
    ::testing::Values(
        // A bat that wears on hits: swings that miss cost nothing; after the
        // second hit one use is left and the next hit sounds like breaking.
        WearCase{"OnHitTwoHits", DEGENERATETYPE::DEGENERATEONHIT, 3, "uhuh", 1, true},
        WearCase{"OnHitOneHit", DEGENERATETYPE::DEGENERATEONHIT, 3, "h", 2, false},
        WearCase{"OnHitMissesOnly", DEGENERATETYPE::DEGENERATEONHIT, 3, "", 3, false},
        // A bottle that wears on use: one swing and it is spent, a hit
        // itself costs nothing more.
        WearCase{"OnUseBottle", DEGENERATETYPE::DEGENERATEONUSE, 1, "uh", 0, false},
        WearCase{"OnUseHitsDoNotCount", DEGENERATETYPE::DEGENERATEONUSE, 2, "hh", 2, false},
        WearCase{"OnUseLastUseSound", DEGENERATETYPE::DEGENERATEONUSE, 2, "uh", 1, true},
        // Never below nothing left, on swings or on hits.
        WearCase{"NeverBelowZeroOnUse", DEGENERATETYPE::DEGENERATEONUSE, 1, "uuuu", 0, false},
        WearCase{"NeverBelowZeroOnHit", DEGENERATETYPE::DEGENERATEONHIT, 1, "hhh", 0, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Weapon, BreaksIntoDebrisAtTheHand) {
    testing_support::TestWorld world;
    engine::GameObject& hand = world.create_object("hand");
    hand.transform().set_position({2, 1, 0});
    Weapon w;
    w.WeaponEndState = item_fixtures::tagged_template("debris", "Untagged");
    w.playerHandInstance = &hand;
    w.BreakWeapon();
    engine::GameObject* debris = world.find("debris");
    ASSERT_NE(debris, nullptr);
    EXPECT_FLOAT_EQ(debris->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(debris->transform().position().y, 1.0f);
}

TEST(Weapon, BreakingWithoutHandOrDebrisMakesNothing) {
    testing_support::TestWorld world;
    Weapon w;
    w.WeaponEndState = item_fixtures::tagged_template("debris", "Untagged");
    w.BreakWeapon();  // no hand instance: nowhere to put it
    EXPECT_EQ(world.find("debris"), nullptr);
}

}  // namespace
