/*
 * Reads the enemy list from JSON, laying each entry over the built-in enemy of the same name if
 * there is one. An entry may then give only what differs, while a new name must supply its
 * required fields and attacks. Bad numbers over a built-in enemy are mended one by one; structural
 * errors reject the whole text. The built-in list goes through the same parser as the asset file.
 */
#include "content/tuning/enemy_tuning.h"

#include <algorithm>

#include "combat/units/animator_parameters.h"
#include "content/tuning/tuning_data.h"
#include "content/units/stickman_rig.h"
#include "platform/core/data.h"

namespace content {

namespace {

// The result points into the caller's list and is null for a new enemy or when no list was given.
const EnemyTuning* built_in_enemy(const Enemies* built_in, std::string_view name) {
    if (!built_in) return nullptr;
    auto it = std::find_if(built_in->begin(), built_in->end(),
                           [&](const EnemyTuning& t) { return t.name == name; });
    return it == built_in->end() ? nullptr : &*it;
}

// One entry; over the built-in enemy of the same name when there is one.
EnemyTuning read_enemy(engine::DataReader r, const Enemies* built_in) {
    const std::string name = r.string("name");
    if (r.ok() && name.empty()) r.fail("name", "expected a template name");
    const EnemyTuning* base = built_in_enemy(built_in, name);
    // Starting from a copy of the built-in enemy is what lets fields absent from the entry keep
    // their values.
    EnemyTuning t = base ? *base : EnemyTuning{};
    t.name = name;
    // Over a built-in entry a bad number costs that number only (logged, the
    // built-in one kept); a new entry has nothing to fall back on.
    const engine::FieldMode mode = base ? engine::FieldMode::Mend : engine::FieldMode::Complete;
    engine::read_fields(r, kEnemyFields, t, mode);
    engine::read_fields(r, kravok::kEnemyActionsFields, t.actions, mode);
    // The table can only read `detail` as text, so the accepted words are checked here. By now the
    // bad word is already in t, hence the explicit return to base->detail after logging.
    if (r.ok() && !stickman_detail_from_name(t.detail)) {
        constexpr std::string_view kDetails = "expected none, gloves, headband or belt";
        if (base) {
            engine::detail::mend_field(r, "detail", kDetails);
            t.detail = base->detail;
        } else {
            r.fail("detail", kDetails);
        }
    }
    // "name" and "attacks" are read outside the field tables, so they are listed by hand; a new
    // field read that way must be added here or files using it are refused.
    engine::refuse_unknown_fields(
        r, engine::known_fields<EnemyTuning, kravok::EnemyActionsTuning>(
               {"name", "attacks"}, kEnemyFields, kravok::kEnemyActionsFields));
    // Attacks are replaced as a whole, not merged: a built-in enemy with three attacks whose entry
    // lists one ends up with one. Leaving the key out keeps the built-in list, but a new enemy
    // must have it.
    if (r.ok() && (r.has("attacks") || !base)) {
        t.attacks.clear();
        for (engine::DataReader a : r.array("attacks")) {
            t.attacks.push_back(read_attack_record(a, kravok::kEnemyAttackTriggers));
            if (!r.ok()) break;
        }
        // An enemy without attacks could never strike.
        if (r.ok() && t.attacks.empty()) r.fail("attacks", "expected at least one attack");
    }
    return t;
}

}  // namespace

std::optional<Enemies> parse_enemy_tuning(std::string_view text, const std::string& source,
                                          const Enemies* built_in, std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    Enemies out;
    for (engine::DataReader entry : root.array("enemies")) {
        EnemyTuning t = read_enemy(entry, built_in);
        // Stops at the first bad entry, before its half-read tuning is compared or stored.
        if (!root.ok()) break;
        // Names are the key for the built-in lookup, so two entries with one name would be rival
        // versions of the same enemy.
        for (const EnemyTuning& earlier : out) {
            if (earlier.name == t.name)
                entry.fail("name", "the name \"" + t.name + "\" is used twice");
        }
        out.push_back(std::move(t));
    }
    if (root.ok() && out.empty()) root.fail("enemies", "expected at least one enemy");
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return out;
}

Enemies builtin_enemy_tuning() {
    return engine::parse_builtin<Enemies>(kEnemiesFile, parse_enemy_tuning);
}

std::shared_ptr<const Enemies> load_enemy_tuning(engine::World& world) {
    return engine::load_data_file<Enemies>(world, kEnemiesFile, parse_enemy_tuning,
                                           "the built-in enemy numbers are used");
}

}  // namespace content
