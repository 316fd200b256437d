/*
 * Turns the arena's JSON text into an ArenaLevelData, or falls back to a small level built in
 * code. load_arena_level() fetches the text and parse_arena_level() fills the level through the
 * small reader functions. A bad value is recorded in the DataReader while reading goes on, and one
 * check at the end decides, so a level is returned whole or not at all. Nested readers are passed
 * by value, and the code relies on their failures being visible in the outer one.
 */
#include "content/arena_level_data.h"

#include <cmath>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kFile = "arena_level.json";

// Positions stay on a stage of sensible size; anything else is a typo.
constexpr float kStageReach = 500;

// The isfinite test is needed because NaN compares false with both bounds and would pass the range
// test. On failure lo is returned only so that reading can go on; the recorded failure makes
// parse_arena_level() discard the level.
float finite_in(engine::DataReader& r, std::string_view field, float lo, float hi,
                std::optional<float> fallback = std::nullopt) {
    const double v = fallback ? r.number(field, *fallback) : r.number(field);
    if (!std::isfinite(v) || v < lo || v > hi) {
        r.fail(field, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return lo;
    }
    return static_cast<float>(v);
}

// Works like finite_in(): a maxAttackers of 51 is recorded as a failure and the lower bound, 1, is
// returned.
int integer_in(engine::DataReader& r, std::string_view field, int lo, int hi) {
    const int v = r.integer(field);
    if (v < lo || v > hi) {
        r.fail(field,
               "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return lo;
    }
    return v;
}

// A null what_field marks entries that are only a position, as crates and health pickups are;
// p.what then keeps its initial value.
Placement read_placement(engine::DataReader r, const char* what_field) {
    Placement p;
    if (what_field) p.what = r.string(what_field);
    p.x = finite_in(r, "x", -kStageReach, kStageReach);
    p.z = finite_in(r, "z", -kStageReach, kStageReach);
    return p;
}

std::vector<Placement> read_placements(engine::DataReader& r, std::string_view field,
                                       const char* what_field) {
    std::vector<Placement> out;
    for (engine::DataReader p : r.optional_array(field))
        out.push_back(read_placement(p, what_field));
    return out;
}

WeaponTuning read_weapon(engine::DataReader r) {
    WeaponTuning w;
    w.name = r.string("name");
    const std::string wears = r.string("wears");
    // Only "hit" writes the field. "use" is accepted and leaves the initial value from
    // WeaponTuning, so changing that value would change what "use" means.
    if (wears == "hit") {
        w.wears = kravok::DEGENERATETYPE::DEGENERATEONHIT;
    } else if (wears != "use") {
        r.fail("wears", "expected \"hit\" or \"use\"");
    }
    // A weapon needs at least one use, while a damage of 0 is accepted.
    w.timesToUse = integer_in(r, "timesToUse", 1, 1000);
    w.damage = integer_in(r, "damage", 0, 1000);
    w.animTrigger = r.string("animTrigger");
    w.CollSize = finite_in(r, "CollSize", 0, 10);
    w.collDistance = finite_in(r, "collDistance", 0, 10);
    w.collHeight = finite_in(r, "collHeight", 0, 10);
    w.knockDown = r.boolean("knockDown", false);
    w.hitSFX = r.string("hitSFX", "");
    w.useSound = r.string("useSound", "");
    w.breakSound = r.string("breakSound", "");
    const std::vector<double> c = r.numbers("color");
    // The size is tested first so that the indexing stays in range. Components must be finite but
    // are not limited to 0 to 1, and the else branch reports only if nothing has failed before.
    if (c.size() == 3 && std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2])) {
        w.color = engine::Color(static_cast<float>(c[0]), static_cast<float>(c[1]),
                                static_cast<float>(c[2]));
    } else if (r.ok()) {
        r.fail("color", "expected three numbers (red, green, blue)");
    }
    return w;
}

}  // namespace

// The first match wins if two weapons share a name. The pointer leads into weapons, so it is good
// only until that vector changes or the level is destroyed.
const WeaponTuning* ArenaLevelData::weapon(std::string_view name) const {
    for (const WeaponTuning& w : weapons)
        if (w.name == name) return &w;
    return nullptr;
}

// error may be null; when given, it is written only on failure.
std::optional<ArenaLevelData> parse_arena_level(std::string_view text, const std::string& source,
                                                std::string* error) {
    std::string parse_error;
    std::optional<engine::Data> data = engine::Data::parse(text, &parse_error);
    if (!data) {
        if (error) *error = source + ": " + parse_error;
        return std::nullopt;
    }
    if (data->kind() != engine::Data::Kind::Object) {
        if (error) *error = source + ": expected an object at the top";
        return std::nullopt;
    }

    engine::DataReader r(*data, source);
    ArenaLevelData level;
    for (engine::DataReader w : r.array("weapons")) level.weapons.push_back(read_weapon(w));
    level.projectileSpeed = finite_in(r, "projectileSpeed", 0.1f, 100);
    level.healthRestore = integer_in(r, "healthRestore", 0, 1000);
    level.pickUpRange = finite_in(r, "pickUpRange", 0.1f, 10);
    level.crateDropChance = finite_in(r, "crateDropChance", 0, 100);
    for (engine::DataReader w : r.array("waves")) {
        WaveLayout wave;
        wave.gateX = finite_in(w, "gateX", -kStageReach, kStageReach);
        wave.enemies = read_placements(w, "enemies", "template");
        level.waves.push_back(std::move(wave));
    }
    level.maxAttackers = integer_in(r, "maxAttackers", 1, 50);
    engine::DataReader spawner = r.object("spawner");
    level.spawnerWaves = integer_in(spawner, "waves", 0, 50);
    level.spawnerInitialEnemies = integer_in(spawner, "initialEnemies", 0, 50);
    level.spawnPoints = read_placements(spawner, "points", "template");
    // A spawner with 0 waves and 0 initial enemies needs no points, but one with 0 waves and 3
    // initial enemies does. The test waits for r.ok() because a failed read could also leave the
    // list empty.
    if (r.ok() && level.spawnPoints.empty() &&
        (level.spawnerWaves > 0 || level.spawnerInitialEnemies > 0))
        spawner.fail("points", "expected at least one spawn point for the spawner's enemies");
    level.crates = read_placements(r, "crates", nullptr);
    level.weaponPickups = read_placements(r, "weaponPickups", "weapon");
    level.healthPickups = read_placements(r, "healthPickups", nullptr);
    // Pickups refer to weapons by name, so the weapons must have been read by now. With only "Bat"
    // defined, a pickup of "Pipe" fails here, and r.ok() then keeps later pickups from reporting
    // as well.
    for (const Placement& p : level.weaponPickups) {
        if (r.ok() && !level.weapon(p.what))
            r.fail("weaponPickups", "names the weapon \"" + p.what + "\", which is not in weapons");
    }

    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return level;
}

// This level doesn't pass through parse_arena_level(), so its parts must agree by hand: the
// pickup's "Bat" has to match bat.name. Fields not set here keep the initial values of their
// structs.
ArenaLevelData default_arena_level() {
    ArenaLevelData level;
    WeaponTuning bat;
    bat.name = "Bat";
    bat.wears = kravok::DEGENERATETYPE::DEGENERATEONHIT;
    bat.timesToUse = 6;
    bat.damage = 4;
    bat.animTrigger = "WeaponSwing";
    bat.hitSFX = "WeaponHit";
    level.weapons.push_back(bat);
    // The enemies stand at x 6 and 8, short of the gate at 11; the spawn point at 16 lies beyond
    // it.
    level.waves.push_back({11, {{"EnemyBrawler", 6, 0.8f}, {"EnemyBrawler", 8, -0.8f}}});
    level.spawnerWaves = 1;
    level.spawnPoints = {{"EnemyBrawler", 16, 0}};
    level.crates = {{"", 3, -1.6f}};
    level.weaponPickups = {{"Bat", 2, 1.2f}};
    return level;
}

// The caller isn't told of a failure: an unreadable file and a rejected one are both logged and
// replaced by the built-in level, so file values and built-in values are not mixed.
ArenaLevelData load_arena_level(engine::World& world) {
    std::optional<std::string> text = world.resources().read_text(kFile);
    if (!text) {
        engine::log_error(std::string(kFile) +
                          " could not be read; the arena uses its small built-in level");
        return default_arena_level();
    }
    std::string error;
    if (std::optional<ArenaLevelData> level = parse_arena_level(*text, kFile, &error))
        return *level;
    engine::log_error(error + "; the arena uses its small built-in level");
    return default_arena_level();
}

}  // namespace content
