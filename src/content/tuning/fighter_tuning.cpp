#include "content/tuning/fighter_tuning.h"

#include <algorithm>
#include <cmath>

#include "combat/units/animator_parameters.h"
#include "content/tuning/tuning_data.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kFightersFile = "fighters.json";
constexpr std::size_t kMaxChain = 8;

std::vector<kravok::DamageObject> read_chain(engine::DataReader& r, std::string_view field) {
    std::vector<kravok::DamageObject> out;
    for (engine::DataReader a : r.array(field)) {
        out.push_back(read_attack_record(a, kravok::kFighterAttackTriggers));
        if (!r.ok()) return out;
    }
    if (r.ok() && (out.empty() || out.size() > kMaxChain)) {
        r.fail(field, "expected 1 to " + std::to_string(kMaxChain) + " attacks");
    }
    return out;
}

FighterTuning read_fighter(engine::DataReader r) {
    FighterTuning t;
    t.name = r.string("name");
    if (r.ok() && t.name.empty()) r.fail("name", "expected a template name");
    read_color(r, "color", t.color);
    read_range(r, "scale", 0.5, 2, t.scale);
    read_range(r, "MaxHp", 1, 10000, t.MaxHp);
    read_range(r, "walkSpeed", 0, 20, t.walkSpeed);
    read_range(r, "ZSpeed", 0, 20, t.ZSpeed);
    read_range(r, "JumpForce", 0, 30, t.JumpForce);
    read_range(r, "AirAcceleration", 0, 50, t.AirAcceleration);
    read_range(r, "AirMaxSpeed", 0, 20, t.AirMaxSpeed);
    read_range(r, "rotationSpeed", 0, 100, t.rotationSpeed);
    read_range(r, "jumpRotationSpeed", 0, 100, t.jumpRotationSpeed);
    read_range(r, "landRecoveryTime", 0, 5, t.landRecoveryTime);
    t.jumpUpVoice = r.string("jumpUpVoice", t.jumpUpVoice);
    t.jumpLandVoice = r.string("jumpLandVoice", t.jumpLandVoice);
    read_range(r, "hitZRange", 0, 20, t.hitZRange);
    t.blockAttacksFromBehind = r.boolean("blockAttacksFromBehind", t.blockAttacksFromBehind);
    t.comboContinueOnHit = r.boolean("comboContinueOnHit", t.comboContinueOnHit);
    t.resetComboChainOnChangeCombo =
        r.boolean("resetComboChainOnChangeCombo", t.resetComboChainOnChangeCombo);
    t.canTurnWhileDefending = r.boolean("canTurnWhileDefending", t.canTurnWhileDefending);
    read_range(r, "hitRecoveryTime", 0, 10, t.hitRecoveryTime);
    read_range(r, "hitThreshold", 0, 5, t.hitThreshold);
    read_range(r, "hitKnockBackForce", 0, 50, t.hitKnockBackForce);
    read_range(r, "GroundAttackDistance", 0, 20, t.GroundAttackDistance);
    read_range(r, "knockdownHitCount", 1, 100, t.knockdownHitCount);
    read_range(r, "KnockdownTimeout", 0, 30, t.KnockdownTimeout);
    read_range(r, "KnockdownUpForce", 0, 50, t.KnockdownUpForce);
    read_range(r, "KnockbackForce", 0, 50, t.KnockbackForce);
    read_range(r, "KnockdownStandUpTime", 0, 10, t.KnockdownStandUpTime);
    t.knockdownVoiceSFX = r.string("knockdownVoiceSFX", t.knockdownVoiceSFX);
    t.hitVoiceSFX = r.string("hitVoiceSFX", t.hitVoiceSFX);
    t.DeathVoiceSFX = r.string("DeathVoiceSFX", t.DeathVoiceSFX);
    t.defenceHitSFX = r.string("defenceHitSFX", t.defenceHitSFX);
    t.PunchCombo = read_chain(r, "PunchCombo");
    if (r.ok()) t.KickCombo = read_chain(r, "KickCombo");
    // Left out, these attacks keep an empty trigger and are never started.
    if (r.ok() && r.has("JumpKickData"))
        t.JumpKickData =
            read_attack_record(r.object("JumpKickData"), kravok::kFighterAttackTriggers, true);
    if (r.ok() && r.has("GroundPunchData"))
        t.GroundPunchData =
            read_attack_record(r.object("GroundPunchData"), kravok::kFighterAttackTriggers, true);
    if (r.ok() && r.has("GroundKickData"))
        t.GroundKickData =
            read_attack_record(r.object("GroundKickData"), kravok::kFighterAttackTriggers, true);
    return t;
}

kravok::DamageObject fighter_attack(const char* trigger, int damage, float duration,
                                    const char* sfx, float size, float reach, float height,
                                    float reset = 0.5f) {
    kravok::DamageObject d = attack_record(trigger, damage, duration, sfx, size, reach, height);
    d.comboResetTime = reset;
    return d;
}

kravok::DamageObject ground(const char* trigger, int damage, float duration, float reach) {
    kravok::DamageObject d =
        fighter_attack(trigger, damage, duration, "PunchHit", 1.0f, reach, 0.3f);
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

std::optional<std::vector<FighterTuning>> parse_fighter_tuning(std::string_view text,
                                                               const std::string& source,
                                                               std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    std::vector<FighterTuning> out =
        read_named_entries<FighterTuning>(root, "fighters", read_fighter);
    // The selection screens number fighters 1 to 3; each needs its template.
    if (root.ok() && out.size() != static_cast<std::size_t>(kFighterCount))
        root.fail("fighters", "expected exactly three fighters (numbers 1, 2 and 3)");
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

std::vector<FighterTuning> default_fighter_tuning() {
    // The all-rounder.
    FighterTuning balanced;
    balanced.name = "Fighter1";
    balanced.color = {0.12f, 0.2f, 0.42f};
    voices(balanced);
    balanced.PunchCombo = {fighter_attack("Punch1", 2, 0.36f, "PunchHit", 1.0f, 0.75f, 1.35f),
                           fighter_attack("Punch2", 2, 0.38f, "PunchHit", 1.0f, 0.75f, 1.35f),
                           fighter_attack("Punch3", 3, 0.56f, "HeavyHit", 1.1f, 0.8f, 1.3f)};
    balanced.KickCombo = {fighter_attack("Kick1", 2, 0.46f, "KickHit", 1.1f, 0.9f, 0.9f),
                          fighter_attack("Kick2", 3, 0.5f, "KickHit", 1.1f, 0.9f, 1.1f),
                          fighter_attack("Kick3", 4, 0.62f, "HeavyHit", 1.2f, 0.95f, 1.0f)};
    balanced.KickCombo[2].knockDown = true;
    balanced.JumpKickData = fighter_attack("JumpKick", 3, 0.5f, "KickHit", 1.2f, 0.8f, 0.8f);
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
    quick.PunchCombo = {fighter_attack("Punch1", 1, 0.26f, "PunchHit", 0.9f, 0.65f, 1.3f, 0.7f),
                        fighter_attack("Punch2", 1, 0.28f, "PunchHit", 0.9f, 0.65f, 1.3f, 0.7f),
                        fighter_attack("Punch3", 2, 0.44f, "PunchHit", 1.0f, 0.7f, 1.3f, 0.7f)};
    quick.KickCombo = {fighter_attack("Kick1", 1, 0.45f, "KickHit", 1.0f, 0.8f, 0.9f, 0.7f),
                       fighter_attack("Kick2", 2, 0.48f, "KickHit", 1.0f, 0.8f, 1.1f, 0.7f),
                       fighter_attack("Kick3", 3, 0.6f, "KickHit", 1.1f, 0.85f, 1.0f, 0.7f)};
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
    heavy.PunchCombo = {fighter_attack("Punch1", 3, 0.44f, "HeavyHit", 1.2f, 0.95f, 1.4f, 0.4f),
                        fighter_attack("Punch2", 3, 0.46f, "HeavyHit", 1.2f, 0.95f, 1.4f, 0.4f),
                        fighter_attack("Punch3", 5, 0.66f, "HeavyHit", 1.3f, 1.0f, 1.35f, 0.4f)};
    heavy.PunchCombo[2].knockDown = true;
    heavy.PunchCombo[2].slowMotionEffect = true;
    heavy.KickCombo = {fighter_attack("Kick1", 3, 0.5f, "KickHit", 1.2f, 1.05f, 0.95f, 0.4f),
                       fighter_attack("Kick2", 4, 0.54f, "HeavyHit", 1.2f, 1.05f, 1.1f, 0.4f),
                       fighter_attack("Kick3", 5, 0.7f, "HeavyHit", 1.3f, 1.1f, 1.0f, 0.4f)};
    heavy.KickCombo[2].knockDown = true;
    heavy.JumpKickData.damage = 4;
    heavy.GroundPunchData.damage = 4;
    heavy.GroundKickData.damage = 3;
    return {balanced, quick, heavy};
}

std::shared_ptr<const std::vector<FighterTuning>> load_fighter_tuning(engine::World& world) {
    return load_tuning<std::vector<FighterTuning>>(world, kFightersFile, parse_fighter_tuning,
                                                   default_fighter_tuning,
                                                   "the built-in fighter numbers are used");
}

}  // namespace content
