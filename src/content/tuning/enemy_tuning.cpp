#include "content/tuning/enemy_tuning.h"

#include <algorithm>
#include <cmath>

#include "combat/units/animator_parameters.h"
#include "content/tuning/tuning_data.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kEnemiesFile = "enemies.json";
EnemyTuning read_enemy(engine::DataReader r) {
    EnemyTuning t;
    t.name = r.string("name");
    if (r.ok() && t.name.empty()) r.fail("name", "expected a template name");
    read_color(r, "color", t.color);
    read_range(r, "scale", 0.5, 2, t.scale);
    read_range(r, "walkSpeed", 0, 20, t.walkSpeed);
    read_range(r, "walkBackwardSpeed", 0, 20, t.walkBackwardSpeed);
    read_range(r, "attackRangeDistance", 0, 20, t.attackRangeDistance);
    read_range(r, "closeRangeDistance", 0, 50, t.closeRangeDistance);
    read_range(r, "midRangeDistance", 0, 50, t.midRangeDistance);
    read_range(r, "farRangeDistance", 0, 50, t.farRangeDistance);
    read_range(r, "RangeMarging", 0, 20, t.RangeMarging);
    read_range(r, "sightDistance", 0, 500, t.sightDistance);
    read_range(r, "attackInterval", 0, 60, t.attackInterval);
    read_range(r, "rotationSpeed", 0, 100, t.rotationSpeed);
    read_range(r, "hitRecoveryTime", 0, 10, t.hitRecoveryTime);
    read_range(r, "standUpTime", 0, 10, t.standUpTime);
    read_range(r, "hitZRange", 0, 20, t.hitZRange);
    read_range(r, "defendChance", 0, 100, t.defendChance);
    t.canDefendDuringAttack = r.boolean("canDefendDuringAttack", t.canDefendDuringAttack);
    t.AttackPlayerAirborne = r.boolean("AttackPlayerAirborne", t.AttackPlayerAirborne);
    read_range(r, "lookaheadDistance", 0, 5, t.lookaheadDistance);
    read_range(r, "KnockdownTimeout", 0, 30, t.KnockdownTimeout);
    read_range(r, "KnockdownUpForce", 0, 50, t.KnockdownUpForce);
    read_range(r, "KnockbackForce", 0, 50, t.KnockbackForce);
    read_range(r, "zSpreadMultiplier", 0, 10, t.zSpreadMultiplier);
    t.PickRandomAttack = r.boolean("PickRandomAttack", t.PickRandomAttack);
    for (engine::DataReader a : r.array("attacks")) {
        t.attacks.push_back(read_attack_record(a, kravok::kEnemyAttackTriggers));
        if (!r.ok()) break;
    }
    // An enemy without attacks could never strike.
    if (r.ok() && t.attacks.empty()) r.fail("attacks", "expected at least one attack");
    return t;
}

kravok::DamageObject enemy_attack(const char* trigger, int damage, float duration, const char* sfx,
                                  float size, float reach, float height, bool knock_down = false) {
    kravok::DamageObject d = attack_record(trigger, damage, duration, sfx, size, reach, height);
    d.knockDown = knock_down;
    return d;
}

}  // namespace

std::optional<std::vector<EnemyTuning>> parse_enemy_tuning(std::string_view text,
                                                           const std::string& source,
                                                           std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    std::vector<EnemyTuning> out = read_named_entries<EnemyTuning>(root, "enemies", read_enemy);
    if (root.ok() && out.empty()) root.fail("enemies", "expected at least one enemy");
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

std::vector<EnemyTuning> default_enemy_tuning() {
    EnemyTuning brawler;
    brawler.name = "EnemyBrawler";
    brawler.color = {0.55f, 0.12f, 0.1f};
    brawler.defendChance = 30;
    brawler.KnockdownTimeout = 0.8f;
    brawler.attacks = {enemy_attack("Attack1", 2, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f),
                       enemy_attack("Attack1", 2, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f),
                       enemy_attack("Attack3", 3, 0.85f, "HeavyHit", 1.0f, 0.8f, 1.1f)};

    EnemyTuning kicker;
    kicker.name = "EnemyKicker";
    kicker.color = {0.1f, 0.42f, 0.55f};
    kicker.scale = 0.95f;
    kicker.walkSpeed = 2.7f;
    kicker.walkBackwardSpeed = 2.0f;
    kicker.attackRangeDistance = 1.55f;
    kicker.closeRangeDistance = 1.9f;
    kicker.midRangeDistance = 2.3f;
    kicker.farRangeDistance = 3.5f;
    kicker.RangeMarging = 0.5f;
    kicker.attackInterval = 0.75f;
    kicker.hitRecoveryTime = 0.3f;
    kicker.standUpTime = 0.9f;
    kicker.rotationSpeed = 20;
    kicker.defendChance = 15;
    kicker.KnockdownTimeout = 0.5f;
    kicker.KnockdownUpForce = 5.5f;
    kicker.KnockbackForce = 4.5f;
    kicker.PickRandomAttack = true;
    kicker.attacks = {enemy_attack("Attack2", 2, 0.6f, "KickHit", 0.9f, 0.95f, 0.9f),
                      enemy_attack("Attack2", 2, 0.6f, "KickHit", 0.9f, 0.95f, 0.9f),
                      enemy_attack("Attack1", 1, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f)};

    EnemyTuning heavy;
    heavy.name = "EnemyHeavy";
    heavy.color = {0.3f, 0.18f, 0.42f};
    heavy.scale = 1.15f;
    heavy.walkSpeed = 1.35f;
    heavy.walkBackwardSpeed = 0.9f;
    heavy.attackRangeDistance = 1.6f;
    heavy.closeRangeDistance = 2.2f;
    heavy.midRangeDistance = 3.2f;
    heavy.farRangeDistance = 4.8f;
    heavy.attackInterval = 1.9f;
    heavy.hitRecoveryTime = 0.5f;
    heavy.standUpTime = 1.3f;
    heavy.defendChance = 40;
    heavy.canDefendDuringAttack = true;
    heavy.KnockdownTimeout = 1.2f;
    heavy.KnockdownUpForce = 4.0f;
    heavy.KnockbackForce = 3.0f;
    heavy.attacks = {enemy_attack("Attack3", 4, 0.85f, "HeavyHit", 1.2f, 0.9f, 1.2f, true),
                     enemy_attack("Attack1", 3, 0.55f, "HeavyHit", 1.0f, 0.85f, 1.4f, true)};
    return {brawler, kicker, heavy};
}

std::shared_ptr<const std::vector<EnemyTuning>> load_enemy_tuning(engine::World& world) {
    return load_tuning<std::vector<EnemyTuning>>(world, kEnemiesFile, parse_enemy_tuning,
                                                 default_enemy_tuning,
                                                 "the built-in enemy numbers are used");
}

}  // namespace content
