/*
 * Turns stored upgrade levels into changed fighter numbers. The levels are read from the
 * preferences by fighter number, the shop's rows turn each level into a bonus, and with_upgrades
 * applies the bonuses to a copy of the tuning.
 */
#include "content/units/fighter_upgrades.h"

#include <cmath>

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace content {
namespace {

// A row the shop does not have gives a bonus of 0, which leaves the fighter's numbers as they
// were.
float upgrade_bonus_of(const ShopTuning& shop, std::string_view row, int level) {
    const UpgradeRow* u = shop.upgrade(row);
    return u ? u->effect.bonus(level, u->initial_value) : 0.0f;
}

// The bonus is a fraction: 10 with 0.25 gives 12.5, rounded to 13. Small values may not move: 3
// with 0.1 gives 3.3 and stays 3.
int scaled_by_bonus(int value, float bonus) {
    return static_cast<int>(std::lround(static_cast<float>(value) * (1.0f + bonus)));
}

void scale_attack_damage(kravok::DamageObject& d, float bonus) {
    d.damage = scaled_by_bonus(d.damage, bonus);
}

}  // namespace

UpgradeLevels stored_upgrade_levels(const engine::PreferencesStore& prefs, int fighter_number) {
    using kravok::pref::weapon_attribute;
    // Filled by position, so the order must match the fields of UpgradeLevels.
    return {prefs.get_int(weapon_attribute(fighter_number, kPowerUpgrade)),
            prefs.get_int(weapon_attribute(fighter_number, kSpeedUpgrade)),
            prefs.get_int(weapon_attribute(fighter_number, kHealthUpgrade)),
            prefs.get_int(weapon_attribute(fighter_number, kClipsizeUpgrade))};
}

FighterTuning with_upgrades(const FighterTuning& base, const ShopTuning& shop,
                            const UpgradeLevels& levels) {
    FighterTuning t = base;
    if (const float power = upgrade_bonus_of(shop, kPowerUpgrade, levels.power); power > 0) {
        for (auto& d : t.PunchCombo) scale_attack_damage(d, power);
        for (auto& d : t.KickCombo) scale_attack_damage(d, power);
        scale_attack_damage(t.JumpKickData, power);
        scale_attack_damage(t.GroundPunchData, power);
        scale_attack_damage(t.GroundKickData, power);
    }
    if (const float speed = upgrade_bonus_of(shop, kSpeedUpgrade, levels.speed); speed > 0) {
        t.movement.walkSpeed *= 1.0f + speed;
        t.movement.ZSpeed *= 1.0f + speed;
        t.movement.AirMaxSpeed *= 1.0f + speed;
    }
    if (const float health = upgrade_bonus_of(shop, kHealthUpgrade, levels.health); health > 0)
        t.MaxHp = scaled_by_bonus(t.MaxHp, health);
    // Unlike the others, this bonus is a count to add, not a fraction: 2 means two more throws.
    t.extraThrows +=
        static_cast<int>(std::lround(upgrade_bonus_of(shop, kClipsizeUpgrade, levels.clipsize)));
    return t;
}

}  // namespace content
