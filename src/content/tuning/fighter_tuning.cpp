/*
 * Reads exactly three fighters from JSON, in selection order, each laid over the built-in fighter
 * at the same position. Unlike enemies, which are matched by name, a fighter's place in the list
 * is its identity, so reordering entries changes which built-in values they inherit. Numbers come
 * from shared field tables, while attack chains and single attacks are read by hand. Any error
 * left standing rejects the whole text, and the loader then uses the built-in fighters.
 */
#include "content/tuning/fighter_tuning.h"

#include "combat/units/animator_parameters.h"
#include "content/tuning/tuning_data.h"
#include "platform/core/data.h"

namespace content {

namespace {

constexpr std::size_t kMaxChain = 8;
constexpr std::string_view kChainFields[] = {"PunchCombo", "KickCombo"};
// These lists serve both as accepted keys and, for the single attacks, as the loop that reads
// them.
constexpr std::string_view kSingleAttackFields[] = {"JumpKickData", "GroundPunchData",
                                                    "GroundKickData"};

// A chain must hold 1 to 8 attacks: an empty list or one of 9 fails. On a bad record the partial
// chain is returned, and the parser discards it with the rest.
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

// The last return takes any other name, so a field added to kSingleAttackFields needs its own
// branch here or it would overwrite GroundKickData.
kravok::DamageObject* single_attack(FighterTuning& t, std::string_view field) {
    if (field == "JumpKickData") return &t.JumpKickData;
    if (field == "GroundPunchData") return &t.GroundPunchData;
    return &t.GroundKickData;
}

// One entry; over `base` (the built-in fighter of that number) when given.
FighterTuning read_fighter(engine::DataReader r, const FighterTuning* base) {
    FighterTuning t = base ? *base : FighterTuning{};
    // The name is required even over a built-in fighter and may differ from the built-in one, as
    // position does the matching.
    t.name = r.string("name");
    if (r.ok() && t.name.empty()) r.fail("name", "expected a template name");
    // Over a built-in entry a bad number costs that number only (logged, the
    // built-in one kept); a new entry has nothing to fall back on.
    const engine::FieldMode mode = base ? engine::FieldMode::Mend : engine::FieldMode::Complete;
    engine::read_fields(r, kFighterFields, t, mode);
    engine::read_fields(r, kravok::kPlayerMovementFields, t.movement, mode);
    engine::read_fields(r, kravok::kPlayerCombatFields, t.combat, mode);
    std::vector<std::string_view> known =
        engine::known_fields<FighterTuning, kravok::PlayerMovementTuning,
                             kravok::PlayerCombatTuning>(
            {"name"}, kFighterFields, kravok::kPlayerMovementFields, kravok::kPlayerCombatFields);
    // Keys read outside the tables join the known ones before the check, otherwise a valid
    // PunchCombo would be refused as a misspelling.
    known.insert(known.end(), std::begin(kChainFields), std::end(kChainFields));
    known.insert(known.end(), std::begin(kSingleAttackFields), std::end(kSingleAttackFields));
    engine::refuse_unknown_fields(r, known);

    // A chain present in the file replaces the built-in one entirely; an absent one is kept, or is
    // an error for a new fighter.
    if (r.ok() && (r.has("PunchCombo") || !base)) t.PunchCombo = read_chain(r, "PunchCombo");
    if (r.ok() && (r.has("KickCombo") || !base)) t.KickCombo = read_chain(r, "KickCombo");
    // Left out of a new fighter, these attacks keep an empty trigger and
    // are never started.
    for (std::string_view field : kSingleAttackFields) {
        // An absent key leaves whatever t started with: the built-in attack, or the default record
        // for a new fighter.
        if (r.ok() && r.has(field))
            *single_attack(t, field) =
                read_attack_record(r.object(field), kravok::kFighterAttackTriggers, true);
    }
    return t;
}

}  // namespace

std::optional<Fighters> parse_fighter_tuning(std::string_view text, const std::string& source,
                                             const Fighters* built_in, std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    const std::vector<engine::DataReader> entries = root.array("fighters");
    // The selection screens number fighters 1 to 3; each needs its template.
    if (root.ok() && entries.size() != static_cast<std::size_t>(kFighterCount))
        root.fail("fighters", "expected exactly three fighters (numbers 1, 2 and 3)");
    Fighters out;
    for (const engine::DataReader& entry : entries) {
        // Catches a wrong entry count before the first read, and a repeated name found in the
        // previous round.
        if (!root.ok()) break;
        // The number of fighters stored so far is this entry's index: the second entry sees 1 and
        // takes the second built-in fighter as base. With no built-in list, or a shorter one, base
        // is null and the entry must be complete.
        const std::size_t i = out.size();
        const FighterTuning* base = built_in && i < built_in->size() ? &(*built_in)[i] : nullptr;
        FighterTuning t = read_fighter(entry, base);
        if (!root.ok()) break;
        // Comparing with earlier entries only is enough, since each pair meets once, when the
        // later one is read.
        for (const FighterTuning& earlier : out) {
            if (earlier.name == t.name)
                root.fail("fighters", "the name \"" + t.name + "\" is used twice");
        }
        out.push_back(std::move(t));
    }
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

Fighters builtin_fighter_tuning() {
    return engine::parse_builtin<Fighters>(kFightersFile, parse_fighter_tuning);
}

std::shared_ptr<const Fighters> load_fighter_tuning(engine::World& world) {
    return engine::load_data_file<Fighters>(world, kFightersFile, parse_fighter_tuning,
                                            "the built-in fighter numbers are used");
}

}  // namespace content
