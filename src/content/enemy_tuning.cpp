/*
 * Supplies the numbers of the enemy templates, from JSON when the file is valid and from code
 * otherwise, as an asset in the world's resources. load_enemy_tuning() registers a factory that
 * reads the text; parse_enemy_tuning() then walks the list with read_enemy() and read_attack(),
 * and one failure rejects the whole file. Optional fields work by overwriting: a tuning starts
 * with its struct's initial values, which makes those values part of the file format. Readers are
 * passed by value, and the code relies on a nested failure showing in root.ok().
 */
#include "content/enemy_tuning.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "combat/animator_parameters.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kFile = "enemies.json";
// The key shared by has_asset(), add_asset() and get(); all three must use the same one.
constexpr const char* kAsset = "enemy tuning";

// Reads an optional number that must be finite and within [lo, hi]; keeps
// `value` when the field is absent.
void number_in(engine::DataReader& r, std::string_view field, float lo, float hi, float& value) {
    // Absence is no error here, so a caller that requires the field must test has() itself, as
    // read_attack() does for the duration.
    if (!r.has(field)) return;
    const double v = r.number(field);
    // If reading has failed, now or earlier, no range message is added on top and value keeps what
    // it had.
    if (!r.ok()) return;
    // NaN compares false with both bounds, so the range test alone would let it through. The
    // comparison is made in double, before the value is narrowed to float.
    if (!std::isfinite(v) || v < lo || v > hi) {
        r.fail(field, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return;
    }
    value = static_cast<float>(v);
}

// The current value doubles as the fallback, so an absent flag leaves it unchanged.
void flag(engine::DataReader& r, std::string_view field, bool& value) {
    value = r.boolean(field, value);
}

// The accepted names come from the kEnemyAttackTriggers table, while the message in read_attack()
// spells them out. Adding a trigger means touching both.
bool known_attack_trigger(const std::string& trigger) {
    return std::find(std::begin(kravok::kEnemyAttackTriggers),
                     std::end(kravok::kEnemyAttackTriggers),
                     trigger) != std::end(kravok::kEnemyAttackTriggers);
}

// An attack needs a known trigger and a duration. The flags and the three coll numbers keep the
// initial values of DamageObject when the file leaves them out.
kravok::DamageObject read_attack(engine::DataReader r) {
    kravok::DamageObject d;
    d.animTrigger = r.string("animTrigger");
    if (r.ok() && !known_attack_trigger(d.animTrigger))
        r.fail("animTrigger",
               "expected one of the enemy attack triggers (Attack1, Attack2, Attack3)");
    const int damage = r.integer("damage");
    if (r.ok() && (damage < 0 || damage > 1000))
        r.fail("damage", "expected a whole number from 0 to 1000");
    // An out-of-range damage is still stored, but the recorded failure makes parse_enemy_tuning()
    // drop the whole list, so it doesn't reach a caller.
    d.damage = damage;
    // number_in() accepts an absent field, so the duration is demanded separately first. The
    // starting 0 lies below the allowed range and can remain only when a failure has been
    // recorded.
    float duration = 0;
    if (!r.has("duration")) r.fail("duration", "missing");
    number_in(r, "duration", 0.05f, 10, duration);
    d.duration = duration;
    d.hitSFX = r.string("hitSFX", "");
    flag(r, "knockDown", d.knockDown);
    flag(r, "slowMotionEffect", d.slowMotionEffect);
    flag(r, "DefenceOverride", d.DefenceOverride);
    number_in(r, "CollSize", 0, 10, d.CollSize);
    number_in(r, "collDistance", 0, 10, d.collDistance);
    number_in(r, "collHeight", 0, 10, d.collHeight);
    return d;
}

EnemyTuning read_enemy(engine::DataReader r) {
    EnemyTuning t;
    t.name = r.string("name");
    // parse_enemy_tuning() tells templates apart by name, so an empty one is refused.
    if (r.ok() && t.name.empty()) r.fail("name", "expected a template name");
    if (r.has("color")) {
        // The color may be left out, but once present it must be complete: [0.5, 0.5] or a
        // component of 1.2 rejects the file. The size test precedes the indexing below.
        const std::vector<double> c = r.numbers("color");
        const bool valid = c.size() == 3 && std::all_of(c.begin(), c.end(), [](double v) {
                               return std::isfinite(v) && v >= 0 && v <= 1;
                           });
        if (valid) {
            t.color = engine::Color(static_cast<float>(c[0]), static_cast<float>(c[1]),
                                    static_cast<float>(c[2]));
        } else if (r.ok()) {
            r.fail("color", "expected three numbers from 0 to 1 (red, green, blue)");
        }
    }
    // Values are rejected, not clamped: a walkSpeed of 25 fails the whole file instead of becoming
    // 20.
    number_in(r, "scale", 0.5f, 2, t.scale);
    number_in(r, "walkSpeed", 0, 20, t.walkSpeed);
    number_in(r, "walkBackwardSpeed", 0, 20, t.walkBackwardSpeed);
    number_in(r, "attackRangeDistance", 0, 20, t.attackRangeDistance);
    number_in(r, "closeRangeDistance", 0, 50, t.closeRangeDistance);
    number_in(r, "midRangeDistance", 0, 50, t.midRangeDistance);
    number_in(r, "farRangeDistance", 0, 50, t.farRangeDistance);
    number_in(r, "RangeMarging", 0, 20, t.RangeMarging);
    number_in(r, "sightDistance", 0, 500, t.sightDistance);
    number_in(r, "attackInterval", 0, 60, t.attackInterval);
    number_in(r, "rotationSpeed", 0, 100, t.rotationSpeed);
    number_in(r, "hitRecoveryTime", 0, 10, t.hitRecoveryTime);
    number_in(r, "standUpTime", 0, 10, t.standUpTime);
    number_in(r, "hitZRange", 0, 20, t.hitZRange);
    number_in(r, "defendChance", 0, 100, t.defendChance);
    flag(r, "canDefendDuringAttack", t.canDefendDuringAttack);
    flag(r, "AttackPlayerAirborne", t.AttackPlayerAirborne);
    number_in(r, "lookaheadDistance", 0, 5, t.lookaheadDistance);
    number_in(r, "KnockdownTimeout", 0, 30, t.KnockdownTimeout);
    number_in(r, "KnockdownUpForce", 0, 50, t.KnockdownUpForce);
    number_in(r, "KnockbackForce", 0, 50, t.KnockbackForce);
    number_in(r, "zSpreadMultiplier", 0, 10, t.zSpreadMultiplier);
    flag(r, "PickRandomAttack", t.PickRandomAttack);
    for (engine::DataReader a : r.array("attacks")) {
        t.attacks.push_back(read_attack(a));
        // No further attacks are read after a failure, since the enemy will be discarded anyway.
        if (!r.ok()) break;
    }
    // An enemy without attacks could never strike.
    if (r.ok() && t.attacks.empty()) r.fail("attacks", "expected at least one attack");
    return t;
}

// Positional shorthand for the built-in enemies: size, reach and height become CollSize,
// collDistance and collHeight, so 0.9f, 0.75f, 1.3f land in that order. Nothing here goes through
// read_attack(), so trigger names and limits have to be kept by hand.
kravok::DamageObject attack(const char* trigger, int damage, float duration, const char* sfx,
                            float size, float reach, float height, bool knock_down = false) {
    kravok::DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.hitSFX = sfx;
    d.CollSize = size;
    d.collDistance = reach;
    d.collHeight = height;
    d.knockDown = knock_down;
    return d;
}

}  // namespace

// error may be null; when given, it is written only on failure. On success the enemies keep the
// order of the file.
std::optional<std::vector<EnemyTuning>> parse_enemy_tuning(std::string_view text,
                                                           const std::string& source,
                                                           std::string* error) {
    std::string parse_error;
    std::optional<engine::Data> data = engine::Data::parse(text, &parse_error);
    if (!data) {
        if (error) *error = source + ": " + parse_error;
        return std::nullopt;
    }
    if (data->kind() != engine::Data::Kind::Object) {
        if (error) *error = source + ": expected an object with a list \"enemies\"";
        return std::nullopt;
    }
    engine::DataReader root(*data, source);
    std::vector<EnemyTuning> out;
    std::set<std::string> names;
    for (engine::DataReader e : root.array("enemies")) {
        EnemyTuning t = read_enemy(e);
        // After a failure read_enemy() returns a partly filled tuning, so this test must come
        // before its name is recorded or the tuning is stored.
        if (!root.ok()) break;
        // insert() yields false for a name already seen, so a second "EnemyHeavy" fails the file
        // instead of replacing the first. The set holds its own copy of the name, which is why t
        // can be moved afterwards.
        if (!names.insert(t.name).second) {
            e.fail("name", "the name \"" + t.name + "\" is used twice");
            break;
        }
        out.push_back(std::move(t));
    }
    // Because an empty list is a failure, a successful result holds at least one enemy.
    if (root.ok() && out.empty()) root.fail("enemies", "expected at least one enemy");
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

// Fields not assigned here keep the initial values of EnemyTuning, the same ones a file gets by
// leaving a field out. Changing an initial value therefore affects both sources.
std::vector<EnemyTuning> default_enemy_tuning() {
    EnemyTuning brawler;
    brawler.name = "EnemyBrawler";
    brawler.color = {0.55f, 0.12f, 0.1f};
    brawler.defendChance = 30;
    brawler.KnockdownTimeout = 0.8f;
    // Listing the same attack twice is allowed; only the names of enemies have to be unique.
    brawler.attacks = {attack("Attack1", 2, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f),
                       attack("Attack1", 2, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f),
                       attack("Attack3", 3, 0.85f, "HeavyHit", 1.0f, 0.8f, 1.1f)};

    EnemyTuning kicker;
    kicker.name = "EnemyKicker";
    kicker.color = {0.1f, 0.42f, 0.55f};
    kicker.scale = 0.95f;
    kicker.walkSpeed = 2.7f;
    kicker.walkBackwardSpeed = 2.0f;
    // The distances rise from attack range to far range, 1.55, 1.9, 2.3 and 3.5, as the heavy's do
    // with 1.6, 2.2, 3.2 and 4.8.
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
    kicker.attacks = {attack("Attack2", 2, 0.6f, "KickHit", 0.9f, 0.95f, 0.9f),
                      attack("Attack2", 2, 0.6f, "KickHit", 0.9f, 0.95f, 0.9f),
                      attack("Attack1", 1, 0.55f, "PunchHit", 0.9f, 0.75f, 1.3f)};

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
    // Both attacks pass true for knock_down, which the brawler and the kicker leave at its default
    // of false.
    heavy.attacks = {attack("Attack3", 4, 0.85f, "HeavyHit", 1.2f, 0.9f, 1.2f, true),
                     attack("Attack1", 3, 0.55f, "HeavyHit", 1.0f, 0.85f, 1.4f, true)};
    return {brawler, kicker, heavy};
}

// Registers the asset only while it isn't there yet, then fetches it by key. Callers receive a
// pointer to const, so they can't alter the numbers for one another through it.
std::shared_ptr<const std::vector<EnemyTuning>> load_enemy_tuning(engine::World& world) {
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(kAsset)) {
        // The factory holds world by reference and must not run after the world is gone. Each path
        // returns a list that isn't empty: a parsed one has at least one enemy, the built-in one
        // has three. An unreadable or rejected file is logged and doesn't stop the load.
        resources.add_asset<std::vector<EnemyTuning>>(kAsset, [&world] {
            std::string error;
            if (auto text = world.resources().read_text(kFile)) {
                if (auto parsed = parse_enemy_tuning(*text, kFile, &error))
                    return std::make_shared<const std::vector<EnemyTuning>>(std::move(*parsed));
                engine::log_error(error + "; the built-in enemy numbers are used");
            } else {
                engine::log_error(std::string(kFile) +
                                  " could not be read; the built-in enemy numbers are used");
            }
            return std::make_shared<const std::vector<EnemyTuning>>(default_enemy_tuning());
        });
    }
    return resources.get<std::vector<EnemyTuning>>(kAsset);
}

}  // namespace content
