/*
 * Supplies the numbers of the three playable fighters, from a JSON text or, when that cannot be
 * used, from values built in here. load_fighter_tuning registers a resource whose factory reads
 * the file and passes it to parse_fighter_tuning, which reads each fighter and its attacks through
 * small range-checking helpers. The helpers return no status: they mark the reader as failed, and
 * the callers test ok() before they rely on what was read. The parse is all or nothing, so one bad
 * number in one fighter puts all three built-in fighters in place and logs the reason. A fighter's
 * place in the list is its number.
 */
#include "content/fighter_tuning.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "combat/animator_parameters.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kFile = "fighters.json";
// The key under which the resource is looked up, added and fetched; all three calls in
// load_fighter_tuning must use the same one.
constexpr const char* kAsset = "fighter tuning";
constexpr std::size_t kFighterCount = 3;
// The longest punch or kick chain the file may give.
constexpr std::size_t kMaxChain = 8;

// Reads an optional number that must be finite and within [lo, hi]; keeps
// `value` when the field is absent.
void number_in(engine::DataReader& r, std::string_view field, float lo, float hi, float& value) {
    if (!r.has(field)) return;
    const double v = r.number(field);
    // Stops on a wrong type and also on a failure from an earlier field. That is why read_fighter
    // can call these helpers in a long row without a test between them: after the first failure no
    // later number is stored.
    if (!r.ok()) return;
    // The finite test cannot be dropped: NaN compares false with both limits and would pass as in
    // range. The comparison is done in double, before the value is narrowed to float. A scale of
    // 2.5 fails here with "expected a number from 0.500000 to 2.000000", as to_string writes six
    // decimals.
    if (!std::isfinite(v) || v < lo || v > hi) {
        r.fail(field, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return;
    }
    value = static_cast<float>(v);
}

// The whole-number twin of number_in, with the same contract: an absent field or a failed read
// leaves `value` as it was. Both limits are allowed, so MaxHp takes 1 and 10000 but not 0.
void whole_in(engine::DataReader& r, std::string_view field, int lo, int hi, int& value) {
    if (!r.has(field)) return;
    const int v = r.integer(field);
    if (!r.ok()) return;
    if (v < lo || v > hi) {
        r.fail(field,
               "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return;
    }
    value = v;
}

// The present value goes in as the fallback, so the default in the struct is the one a missing
// field gets. The same holds for text below.
void flag(engine::DataReader& r, std::string_view field, bool& value) {
    value = r.boolean(field, value);
}

void text(engine::DataReader& r, std::string_view field, std::string& value) {
    value = r.string(field, value);
}

// The match is exact, letter case included: "Punch1" is found, "punch1" is not.
bool known_attack_trigger(const std::string& trigger) {
    return std::find(std::begin(kravok::kFighterAttackTriggers),
                     std::end(kravok::kFighterAttackTriggers),
                     trigger) != std::end(kravok::kFighterAttackTriggers);
}

// `optional_trigger`: an empty trigger leaves the attack out (a fighter may
// do without ground attacks or the jump kick); chain steps need one.
kravok::DamageObject read_attack(engine::DataReader r, bool optional_trigger) {
    kravok::DamageObject d;
    d.animTrigger = r.string("animTrigger");
    // With optional_trigger an empty name is let through, while a misspelt one still fails.
    // Without it, as in the chains, the empty name fails too, because it is not in the trigger
    // list.
    if (r.ok() && !(optional_trigger && d.animTrigger.empty()) &&
        !known_attack_trigger(d.animTrigger)) {
        r.fail("animTrigger",
               "expected one of the fighter attack triggers (Punch1 ... Kick3, "
               "JumpKick, GroundPunch, GroundKick, WeaponSwing, WeaponThrow)");
    }
    whole_in(r, "damage", 0, 1000, d.damage);
    // number_in accepts an absent field silently, so the one number that must be given is asked
    // for separately. This also applies to an attack with an empty trigger: to leave JumpKickData
    // out without naming a duration, the whole object has to be absent.
    if (r.ok() && !r.has("duration")) r.fail("duration", "missing");
    number_in(r, "duration", 0.05f, 10, d.duration);
    number_in(r, "comboResetTime", 0, 10, d.comboResetTime);
    text(r, "hitSFX", d.hitSFX);
    flag(r, "knockDown", d.knockDown);
    flag(r, "slowMotionEffect", d.slowMotionEffect);
    flag(r, "DefenceOverride", d.DefenceOverride);
    flag(r, "isGroundAttack", d.isGroundAttack);
    number_in(r, "CollSize", 0, 10, d.CollSize);
    number_in(r, "collDistance", 0, 10, d.collDistance);
    number_in(r, "collHeight", 0, 10, d.collHeight);
    return d;
}

std::vector<kravok::DamageObject> read_chain(engine::DataReader& r, std::string_view field) {
    std::vector<kravok::DamageObject> out;
    for (engine::DataReader a : r.array(field)) {
        out.push_back(read_attack(a, false));
        // The attack was read through its own reader `a`, yet the test is on `r`: the code counts
        // on a failure in an element showing in the reader of the list. The chain returned here is
        // incomplete and must not be used until the caller has tested ok().
        if (!r.ok()) return out;
    }
    // The length is checked after reading: a chain of 8 passes, a chain of 9 is read to its end
    // and then refused. An empty list is refused as well, so a parsed fighter has at least one
    // punch and one kick.
    if (r.ok() && (out.empty() || out.size() > kMaxChain)) {
        r.fail(field, "expected 1 to " + std::to_string(kMaxChain) + " attacks");
    }
    return out;
}

FighterTuning read_fighter(engine::DataReader r) {
    // Fields missing from the file keep the defaults of FighterTuning itself, not the numbers
    // default_fighter_tuning gives the fighter of the same name. A "Fighter2" without MaxHp
    // therefore does not get the 16 set there.
    FighterTuning t;
    t.name = r.string("name");
    if (r.ok() && t.name.empty()) r.fail("name", "expected a template name");
    if (r.has("color")) {
        const std::vector<double> c = r.numbers("color");
        // The count is tested first, which makes the indexing below valid. Four numbers, say with
        // an alpha, are refused rather than cut to three.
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
    // From here on the two limits in each call are the accepted range for that field. Zero is
    // allowed for most speeds, forces and times, but not for scale, MaxHp or knockdownHitCount.
    number_in(r, "scale", 0.5f, 2, t.scale);
    whole_in(r, "MaxHp", 1, 10000, t.MaxHp);
    number_in(r, "walkSpeed", 0, 20, t.walkSpeed);
    number_in(r, "ZSpeed", 0, 20, t.ZSpeed);
    number_in(r, "JumpForce", 0, 30, t.JumpForce);
    number_in(r, "AirAcceleration", 0, 50, t.AirAcceleration);
    number_in(r, "AirMaxSpeed", 0, 20, t.AirMaxSpeed);
    number_in(r, "rotationSpeed", 0, 100, t.rotationSpeed);
    number_in(r, "jumpRotationSpeed", 0, 100, t.jumpRotationSpeed);
    number_in(r, "landRecoveryTime", 0, 5, t.landRecoveryTime);
    text(r, "jumpUpVoice", t.jumpUpVoice);
    text(r, "jumpLandVoice", t.jumpLandVoice);
    number_in(r, "hitZRange", 0, 20, t.hitZRange);
    flag(r, "blockAttacksFromBehind", t.blockAttacksFromBehind);
    flag(r, "comboContinueOnHit", t.comboContinueOnHit);
    flag(r, "resetComboChainOnChangeCombo", t.resetComboChainOnChangeCombo);
    flag(r, "canTurnWhileDefending", t.canTurnWhileDefending);
    number_in(r, "hitRecoveryTime", 0, 10, t.hitRecoveryTime);
    number_in(r, "hitThreshold", 0, 5, t.hitThreshold);
    number_in(r, "hitKnockBackForce", 0, 50, t.hitKnockBackForce);
    number_in(r, "GroundAttackDistance", 0, 20, t.GroundAttackDistance);
    whole_in(r, "knockdownHitCount", 1, 100, t.knockdownHitCount);
    number_in(r, "KnockdownTimeout", 0, 30, t.KnockdownTimeout);
    number_in(r, "KnockdownUpForce", 0, 50, t.KnockdownUpForce);
    number_in(r, "KnockbackForce", 0, 50, t.KnockbackForce);
    number_in(r, "KnockdownStandUpTime", 0, 10, t.KnockdownStandUpTime);
    text(r, "knockdownVoiceSFX", t.knockdownVoiceSFX);
    text(r, "hitVoiceSFX", t.hitVoiceSFX);
    text(r, "DeathVoiceSFX", t.DeathVoiceSFX);
    text(r, "defenceHitSFX", t.defenceHitSFX);
    // Both chains are read without a has() test, unlike the single attacks below, because a
    // fighter needs them.
    t.PunchCombo = read_chain(r, "PunchCombo");
    if (r.ok()) t.KickCombo = read_chain(r, "KickCombo");
    // Left out, these attacks keep an empty trigger and are never started.
    if (r.ok() && r.has("JumpKickData"))
        t.JumpKickData = read_attack(r.object("JumpKickData"), true);
    if (r.ok() && r.has("GroundPunchData"))
        t.GroundPunchData = read_attack(r.object("GroundPunchData"), true);
    if (r.ok() && r.has("GroundKickData"))
        t.GroundKickData = read_attack(r.object("GroundKickData"), true);
    // After a failure this is a half-filled fighter; parse_fighter_tuning tests the reader before
    // it keeps the result.
    return t;
}

// Builds one built-in attack. The four trailing floats are collision size, distance, height and
// the combo reset time, and the compiler will not notice if two are swapped. For example,
// attack("Punch1", 1, 0.26f, "PunchHit", 0.9f, 0.65f, 1.3f, 0.7f) gives CollSize 0.9, collDistance
// 0.65, collHeight 1.3 and comboResetTime 0.7. Flags such as knockDown keep their defaults and are
// set afterwards. The range checks of read_attack do not run on these values.
kravok::DamageObject attack(const char* trigger, int damage, float duration, const char* sfx,
                            float size, float reach, float height, float reset = 0.5f) {
    kravok::DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.comboResetTime = reset;
    d.hitSFX = sfx;
    d.CollSize = size;
    d.collDistance = reach;
    d.collHeight = height;
    return d;
}

// A ground attack hits low, at height 0.3 where the first standing punch is at 1.35, and carries
// the isGroundAttack flag. Size, sound and the 0.5 reset time are the same for each.
kravok::DamageObject ground(const char* trigger, int damage, float duration, float reach) {
    kravok::DamageObject d = attack(trigger, damage, duration, "PunchHit", 1.0f, reach, 0.3f);
    d.isGroundAttack = true;
    return d;
}

void voices(FighterTuning& t) {
    t.jumpUpVoice = "JumpVoice";
    t.jumpLandVoice = "JumpLandVoice";
    t.knockdownVoiceSFX = "KnockDownVoice";
    t.hitVoiceSFX = "HitVoice";
    t.DeathVoiceSFX = "DeathVoice";
    t.defenceHitSFX = "DefendHit";
}

}  // namespace

// `error` may be null and is written only on failure, with a message that begins with `source`
// when the text does not parse or is not an object.
std::optional<std::vector<FighterTuning>> parse_fighter_tuning(std::string_view text,
                                                               const std::string& source,
                                                               std::string* error) {
    std::string parse_error;
    std::optional<engine::Data> data = engine::Data::parse(text, &parse_error);
    if (!data) {
        if (error) *error = source + ": " + parse_error;
        return std::nullopt;
    }
    if (data->kind() != engine::Data::Kind::Object) {
        if (error) *error = source + ": expected an object with a list \"fighters\"";
        return std::nullopt;
    }
    engine::DataReader root(*data, source);
    std::vector<FighterTuning> out;
    std::set<std::string> names;
    for (engine::DataReader f : root.array("fighters")) {
        FighterTuning t = read_fighter(f);
        // A failure inside read_fighter was reported through `f`; it is looked for in `root`,
        // which must show it for the loop to stop and the result to be refused.
        if (!root.ok()) break;
        // insert() copies the name into the set, so the fighter can be moved into the list
        // afterwards. A repeated name yields false and fails the whole text.
        if (!names.insert(t.name).second) {
            f.fail("name", "the name \"" + t.name + "\" is used twice");
            break;
        }
        out.push_back(std::move(t));
    }
    // The selection screens number fighters 1 to 3; each needs its template.
    if (root.ok() && out.size() != kFighterCount)
        root.fail("fighters", "expected exactly three fighters (numbers 1, 2 and 3)");
    // Also reached after a break in the loop. The count test above is skipped then, so the message
    // about the bad field is not replaced by one about the number of fighters.
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

// The second and third fighters start as copies of the first and change only what differs, so an
// edit to `balanced` also reaches them wherever they do not set their own value. The sounds from
// voices() and the ground attacks are shared this way.
std::vector<FighterTuning> default_fighter_tuning() {
    // The all-rounder.
    FighterTuning balanced;
    // Fields not set below, such as MaxHp and walkSpeed, stay at the defaults of FighterTuning.
    balanced.name = "Fighter1";
    balanced.color = {0.12f, 0.2f, 0.42f};
    voices(balanced);
    balanced.PunchCombo = {attack("Punch1", 2, 0.36f, "PunchHit", 1.0f, 0.75f, 1.35f),
                           attack("Punch2", 2, 0.38f, "PunchHit", 1.0f, 0.75f, 1.35f),
                           attack("Punch3", 3, 0.56f, "HeavyHit", 1.1f, 0.8f, 1.3f)};
    balanced.KickCombo = {attack("Kick1", 2, 0.46f, "KickHit", 1.1f, 0.9f, 0.9f),
                          attack("Kick2", 3, 0.5f, "KickHit", 1.1f, 0.9f, 1.1f),
                          attack("Kick3", 4, 0.62f, "HeavyHit", 1.2f, 0.95f, 1.0f)};
    // Index 2 is the third and last kick of the chain.
    balanced.KickCombo[2].knockDown = true;
    balanced.JumpKickData = attack("JumpKick", 3, 0.5f, "KickHit", 1.2f, 0.8f, 0.8f);
    balanced.JumpKickData.knockDown = true;
    balanced.GroundPunchData = ground("GroundPunch", 3, 0.62f, 0.8f);
    balanced.GroundKickData = ground("GroundKick", 2, 0.56f, 0.8f);

    // Light and quick: fast fists, a long chain window, little hit points.
    FighterTuning quick = balanced;
    quick.name = "Fighter2";
    quick.color = {0.1f, 0.45f, 0.22f};
    quick.scale = 0.93f;
    quick.MaxHp = 16;
    quick.walkSpeed = 3.7f;
    quick.ZSpeed = 1.9f;
    quick.JumpForce = 8.6f;
    quick.AirMaxSpeed = 3.6f;
    quick.hitRecoveryTime = 0.3f;
    quick.KnockdownStandUpTime = 0.6f;
    // The whole chain does 1 + 1 + 2 = 4 damage over durations of 0.26 + 0.28 + 0.44 = 0.98. The
    // balanced chain does 7 over 1.30 and the heavy one 11 over 1.56.
    quick.PunchCombo = {attack("Punch1", 1, 0.26f, "PunchHit", 0.9f, 0.65f, 1.3f, 0.7f),
                        attack("Punch2", 1, 0.28f, "PunchHit", 0.9f, 0.65f, 1.3f, 0.7f),
                        attack("Punch3", 2, 0.44f, "PunchHit", 1.0f, 0.7f, 1.3f, 0.7f)};
    quick.KickCombo = {attack("Kick1", 1, 0.45f, "KickHit", 1.0f, 0.8f, 0.9f, 0.7f),
                       attack("Kick2", 2, 0.48f, "KickHit", 1.0f, 0.8f, 1.1f, 0.7f),
                       attack("Kick3", 3, 0.6f, "KickHit", 1.1f, 0.85f, 1.0f, 0.7f)};
    // The assignment above replaced the copied chain together with its flags, so the knock-down
    // has to be set again.
    quick.KickCombo[2].knockDown = true;

    // Big and slow: long reach, heavy blows, a guard that covers his back.
    FighterTuning heavy = balanced;
    heavy.name = "Fighter3";
    heavy.color = {0.55f, 0.22f, 0.08f};
    heavy.scale = 1.08f;
    heavy.MaxHp = 26;
    heavy.walkSpeed = 2.5f;
    heavy.ZSpeed = 1.2f;
    heavy.JumpForce = 7.4f;
    heavy.AirMaxSpeed = 2.5f;
    heavy.blockAttacksFromBehind = true;
    heavy.hitRecoveryTime = 0.45f;
    heavy.knockdownHitCount = 4;
    heavy.KnockdownStandUpTime = 1.0f;
    heavy.PunchCombo = {attack("Punch1", 3, 0.44f, "HeavyHit", 1.2f, 0.95f, 1.4f, 0.4f),
                        attack("Punch2", 3, 0.46f, "HeavyHit", 1.2f, 0.95f, 1.4f, 0.4f),
                        attack("Punch3", 5, 0.66f, "HeavyHit", 1.3f, 1.0f, 1.35f, 0.4f)};
    heavy.PunchCombo[2].knockDown = true;
    heavy.PunchCombo[2].slowMotionEffect = true;
    heavy.KickCombo = {attack("Kick1", 3, 0.5f, "KickHit", 1.2f, 1.05f, 0.95f, 0.4f),
                       attack("Kick2", 4, 0.54f, "HeavyHit", 1.2f, 1.05f, 1.1f, 0.4f),
                       attack("Kick3", 5, 0.7f, "HeavyHit", 1.3f, 1.1f, 1.0f, 0.4f)};
    heavy.KickCombo[2].knockDown = true;
    // Only the damage changes; trigger, duration, reach and the jump kick's knockDown come from
    // the copy.
    heavy.JumpKickData.damage = 4;
    heavy.GroundPunchData.damage = 4;
    heavy.GroundKickData.damage = 3;
    // The order sets the fighter numbers: 1 balanced, 2 quick, 3 heavy.
    return {balanced, quick, heavy};
}

std::shared_ptr<const std::vector<FighterTuning>> load_fighter_tuning(engine::World& world) {
    engine::Resources& resources = world.resources();
    // The resource is added once per world; later calls go straight to the lookup at the end.
    if (!resources.has_asset(kAsset)) {
        // The factory holds the world by reference, which works because the resources it is stored
        // in belong to that world. Each path returns a list, so a missing or faulty file is logged
        // and does not stop the game.
        resources.add_asset<std::vector<FighterTuning>>(kAsset, [&world] {
            std::string error;
            if (auto file = world.resources().read_text(kFile)) {
                if (auto parsed = parse_fighter_tuning(*file, kFile, &error))
                    return std::make_shared<const std::vector<FighterTuning>>(std::move(*parsed));
                engine::log_error(error + "; the built-in fighter numbers are used");
            } else {
                engine::log_error(std::string(kFile) +
                                  " could not be read; the built-in fighter numbers are used");
            }
            return std::make_shared<const std::vector<FighterTuning>>(default_fighter_tuning());
        });
    }
    // The type named here must be the one given to add_asset, without the const of the returned
    // pointer.
    return resources.get<std::vector<FighterTuning>>(kAsset);
}

}  // namespace content
