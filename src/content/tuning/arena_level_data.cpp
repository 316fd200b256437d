/*
 * Turns the arena's JSON text into an ArenaLevelData, checking ranges and the references between
 * sections. Parsing is all or nothing: one bad field rejects the whole text with a message.
 * Loading reads the asset file through the same parser and falls back to the built-in level when
 * the file is missing or rejected. The helpers share the failure state of the root reader, which
 * is why a single check at the end is enough.
 */
#include "content/tuning/arena_level_data.h"

#include <algorithm>
#include <cmath>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/tunables.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kArenaLevelFile = "arena_level.json";

// Positions stay on a stage of sensible size; anything else is a typo.
constexpr float kStageReach = 500;

// A null what_field means the entry needs no name, as for crates, and leaves `what` empty. The
// boss flag is not read here and stays false.
Placement read_placement(engine::DataReader r, const char* what_field) {
    Placement p;
    if (what_field) p.what = r.string(what_field);
    p.x = static_cast<float>(r.number_in("x", -kStageReach, kStageReach));
    p.z = static_cast<float>(r.number_in("z", -kStageReach, kStageReach));
    return p;
}

// The list is optional, so a level may leave out its crates or pickups and get an empty vector.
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
    // "use" needs no assignment because WeaponTuning already starts as DEGENERATEONUSE; any word
    // other than the two is refused.
    const std::string wears = r.string("wears");
    if (wears == "hit") {
        w.wears = kravok::DEGENERATETYPE::DEGENERATEONHIT;
    } else if (wears != "use") {
        r.fail("wears", "expected \"hit\" or \"use\"");
    }
    w.timesToUse = r.integer_in("timesToUse", 1, 1000);
    w.damage = r.integer_in("damage", 0, 1000);
    w.animTrigger = r.string("animTrigger");
    w.CollSize = static_cast<float>(r.number_in("CollSize", 0, 10));
    w.collDistance = static_cast<float>(r.number_in("collDistance", 0, 10));
    w.collHeight = static_cast<float>(r.number_in("collHeight", 0, 10));
    w.knockDown = r.boolean("knockDown", false);
    w.hitSFX = r.string("hitSFX", "");
    w.useSound = r.string("useSound", "");
    w.breakSound = r.string("breakSound", "");
    const std::vector<double> c = r.numbers("color");
    // Colour channels are fractions, so 0.5 passes while 128 is refused, as are infinities and
    // NaN.
    const auto channel = [](double v) { return std::isfinite(v) && v >= 0 && v <= 1; };
    if (c.size() == 3 && std::all_of(c.begin(), c.end(), channel)) {
        w.color = engine::Color(static_cast<float>(c[0]), static_cast<float>(c[1]),
                                static_cast<float>(c[2]));
    } else if (r.ok()) {
        r.fail("color", "expected three numbers from 0 to 1 (red, green, blue)");
    }
    return w;
}

}  // namespace

// Exact, case-sensitive search; with duplicate names the first entry wins. The pointer leads into
// `weapons`, so it lasts only while this object lives and that vector is unchanged. Null means no
// such weapon.
const WeaponTuning* ArenaLevelData::weapon(std::string_view name) const {
    for (const WeaponTuning& w : weapons)
        if (w.name == name) return &w;
    return nullptr;
}

std::optional<ArenaLevelData> parse_arena_level(std::string_view text, const std::string& source,
                                                std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;

    engine::DataReader r(*data, source);
    ArenaLevelData level;
    for (engine::DataReader w : r.array("weapons")) level.weapons.push_back(read_weapon(w));
    level.projectileSpeed = static_cast<float>(r.number_in("projectileSpeed", 0.1f, 100));
    level.healthRestore = r.integer_in("healthRestore", 0, 1000);
    level.pickUpRange = static_cast<float>(r.number_in("pickUpRange", 0.1f, 10));
    level.crateDropChance = static_cast<float>(r.number_in("crateDropChance", 0, 100));
    for (engine::DataReader w : r.array("waves")) {
        WaveLayout wave;
        wave.gateX = static_cast<float>(w.number_in("gateX", -kStageReach, kStageReach));
        wave.enemies = read_placements(w, "enemies", "template");
        level.waves.push_back(std::move(wave));
    }
    level.maxAttackers = r.integer_in("maxAttackers", 1, 50);
    engine::DataReader spawner = r.object("spawner");
    level.spawnerWaves = spawner.integer_in("waves", 0, 50);
    level.spawnerInitialEnemies = spawner.integer_in("initialEnemies", 0, 50);
    level.spawnPoints = read_placements(spawner, "pointsAroundFighter", "template");
    // Points may be left out only when the spawner has nothing to place: 0 waves and 0 initial
    // enemies pass without any, but 2 waves and 0 initial enemies need at least one.
    if (r.ok() && level.spawnPoints.empty() &&
        (level.spawnerWaves > 0 || level.spawnerInitialEnemies > 0))
        spawner.fail("pointsAroundFighter",
                     "expected at least one spawn point for the spawner's enemies");
    level.crates = read_placements(r, "crates", nullptr);
    level.weaponPickups = read_placements(r, "weaponPickups", "weapon");
    level.healthPickups = read_placements(r, "healthPickups", nullptr);
    // Runs after `weapons` is filled, since each pickup is resolved by name against that list.
    // Catching a wrong name here spares later code a null weapon.
    for (const Placement& p : level.weaponPickups) {
        if (r.ok() && !level.weapon(p.what))
            r.fail("weaponPickups", "names the weapon \"" + p.what + "\", which is not in weapons");
    }

    // Failures in nested readers surface here too, so a half-filled level is never returned. The
    // caller may pass a null error to skip the message.
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return level;
}

namespace {
// Adapter to the parser signature that parse_builtin takes, with a built-in value to lay the file
// over. The arena ignores that argument, so its file must be complete by itself, unlike the enemy
// and fighter files.
std::optional<ArenaLevelData> parse_arena_level_file(std::string_view text,
                                                     const std::string& source,
                                                     const ArenaLevelData*, std::string* error) {
    return parse_arena_level(text, source, error);
}
}  // namespace

ArenaLevelData builtin_arena_level() {
    return engine::parse_builtin<ArenaLevelData>(kArenaLevelFile, parse_arena_level_file);
}

// Always yields a usable level: both the unreadable and the rejected file are logged and replaced
// whole by the built-in one, never mixed with it.
ArenaLevelData load_arena_level(engine::World& world) {
    std::optional<std::string> text = world.resources().read_text(kArenaLevelFile);
    if (!text) {
        engine::log_error(std::string(kArenaLevelFile) +
                          " could not be read; the arena uses the built-in level");
        return builtin_arena_level();
    }
    std::string error;
    if (std::optional<ArenaLevelData> level = parse_arena_level(*text, kArenaLevelFile, &error))
        return *level;
    engine::log_error(error + "; the arena uses the built-in level");
    return builtin_arena_level();
}

}  // namespace content
