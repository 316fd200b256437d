// Upgrades bought in the menu reach the fight: a fighter built at the
// start of a level carries the stored levels' damage, speed, hit points
// and throws; a fresh install fights with the fighter's own numbers.
#include "content/units/fighter_upgrades.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/units/health_system.h"
#include "content/game_content.h"
#include "content/units/fighter_templates.h"
#include "platform/anim/animation_service.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"
#include "support/test_world.h"

namespace {

namespace pref = kravok::pref;

// Fighter tuning is checked in two steps: first the pure calculation that turns a set of levels
// into new numbers, then the whole path from stored preferences to the components of a spawned
// fighter. The first test feeds levels straight to with_upgrades and compares damage, hit points,
// throws and walking speed. The second stores levels for fighter 2 only, spawns fighters 1 and 2
// from their templates and reads the numbers back, so it also shows that one fighter's upgrades do
// not leak into the other.
TEST(FighterUpgrades, EachRowScalesItsNumbersFromTheFirstLevelOn) {
    const content::ShopTuning shop = content::builtin_shop_tuning();
    const content::FighterTuning base = content::builtin_fighter_tuning()[0];
    struct Case {
        content::UpgradeLevels levels;
        int punch_damage, max_hp, extra_throws;
        float walk;
    };
    const int punch = base.PunchCombo[0].damage;  // 2
    // Level 0 (nothing stored) and level 1 must both give the base numbers, because the bonus
    // counts the steps above the first level. Level 3 power is two steps of 25 %, so 2 damage
    // becomes 3.
    const Case cases[] = {
        {{0, 0, 0, 0}, punch, base.MaxHp, 0, base.movement.walkSpeed},  // never stored
        {{1, 1, 1, 1}, punch, base.MaxHp, 0, base.movement.walkSpeed},  // the first levels
        {{3, 1, 1, 1}, 3, base.MaxHp, 0, base.movement.walkSpeed},      // +50 %: 2 -> 3
        {{5, 5, 5, 3}, 4, 32, 2, base.movement.walkSpeed * 1.24f},      // +100 %, +24 %, +60 %, +2
    };
    for (const Case& c : cases) {
        const content::FighterTuning t = content::with_upgrades(base, shop, c.levels);
        EXPECT_EQ(t.PunchCombo[0].damage, c.punch_damage) << c.levels.power;
        EXPECT_EQ(t.MaxHp, c.max_hp) << c.levels.health;
        EXPECT_EQ(t.extraThrows, c.extra_throws) << c.levels.clipsize;
        EXPECT_NEAR(t.movement.walkSpeed, c.walk, 1e-4f) << c.levels.speed;
    }
    // The text goes through the same step count: from level 1 to level 3 is 2 x 0.25, shown as 50
    // %.
    const kravok::UpgradeEffect power{0.25f, true, "damage"};
    EXPECT_EQ(power.text(3, 1), "+50 % damage");
    EXPECT_EQ(shop.upgrade("clipsize")->effect.text(3, 1), "+2 knives a pickup");
}

TEST(FighterUpgrades, TheFighterOfALevelCarriesTheStoredLevels) {
    testing_support::TestWorld w;
    auto& prefs = w.add_service<engine::PreferencesStore>();
    w.add_service<engine::Physics>();
    w.add_service<engine::AnimationService>();
    content::register_game(w);
    // The levels are stored after register_game, so they reach the fighter only if they are read
    // later than registration.
    prefs.set_int(pref::weapon_attribute(2, "power"), 5);
    prefs.set_int(pref::weapon_attribute(2, "health"), 3);
    prefs.set_int(pref::weapon_attribute(2, "speed"), 2);
    prefs.set_int(pref::weapon_clipsize(2), 2);

    // Tuning entries count from 0, while template names and preference keys count fighters from 1,
    // so entry 1 belongs to fighter 2.
    const content::FighterTuning base = content::builtin_fighter_tuning()[1];
    engine::GameObject* plain =
        w.instantiate(content::fighter_template_name(1), {0, 0, 0}, engine::Quat::identity());
    engine::GameObject* bought =
        w.instantiate(content::fighter_template_name(2), {3, 0, 0}, engine::Quat::identity());
    ASSERT_TRUE(plain && bought);
    auto* combat = bought->get_component<kravok::PlayerCombat>();
    // Power level 5 is four steps of 25 %, which doubles the damage; the third punch shows that
    // the bonus is not limited to the first one.
    EXPECT_EQ(combat->PunchCombo[2]->damage, base.PunchCombo[2].damage * 2);
    EXPECT_EQ(combat->extraThrows, 1);
    // Hit points are whole numbers, so the 30 % from two steps of 15 % is rounded to the nearest
    // one here as well.
    EXPECT_EQ(bought->get_component<kravok::HealthSystem>()->MaxHp,
              static_cast<int>(std::lround(base.MaxHp * 1.3f)));
    EXPECT_NEAR(bought->get_component<kravok::PlayerMovement>()->walkSpeed,
                base.movement.walkSpeed * 1.06f, 1e-4f);
    // Fighter 1 has nothing stored: its own numbers.
    const content::FighterTuning first = content::builtin_fighter_tuning()[0];
    EXPECT_EQ(plain->get_component<kravok::HealthSystem>()->MaxHp, first.MaxHp);
    EXPECT_EQ(plain->get_component<kravok::PlayerCombat>()->extraThrows, 0);
}

}  // namespace
