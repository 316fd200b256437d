/*
 * Turns the text of a numbered level's file into a LevelData or a single error message, and keeps
 * the result as an asset of the world. load_level registers a loader under the file's name; the
 * loader reads the text, hands it to parse_level and falls back to the built-in level 1 when
 * either step fails. parse_level goes section by section through one DataReader, whose failure
 * state stops the later sections, and runs check_level last because its rules compare values from
 * different sections.
 */
#include "content/tuning/level_data.h"

#include <cstdio>

#include "content/scenery/scenery_themes.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {

namespace {

// The table decides which keys a placement may have; a member of Placement outside it keeps its
// default. A failure ends the loop before the half-read placement is added, but the list so far is
// still returned, so callers go by r.ok() and not by its size.
std::vector<Placement> read_level_placements(engine::DataReader& r, std::string_view field,
                                             engine::FieldTable<Placement> table) {
    std::vector<Placement> out;
    const std::vector<std::string_view> known = engine::known_fields<Placement>({}, table);
    for (engine::DataReader p : r.optional_array(field)) {
        Placement placed;
        engine::read_fields(p, table, placed);
        engine::refuse_unknown_fields(p, known);
        if (!r.ok()) break;
        out.push_back(std::move(placed));
    }
    return out;
}

// Pieces of the stage stand inside its end wall, at -stageLength.
void check_on_stage(engine::DataReader& r, std::string_view field, float x, float stage_length) {
    // The margin of 1 is measured from the wall: with stageLength 100, x -99 passes and -99.5
    // fails. Testing r.ok() first keeps an earlier failure as the one reported.
    if (r.ok() && x < -stage_length + 1)
        r.fail(field, "x " + std::to_string(x) + " lies beyond the far end wall at -stageLength");
}

void check_level(engine::DataReader& r, const LevelData& level) {
    // After a failed read the level is only partly filled, and the checks below would judge
    // default values.
    if (!r.ok()) return;
    if (!is_scenery_theme(level.theme))
        r.fail("theme",
               "expected one of " + scenery_theme_names() + ", not \"" + level.theme + "\"");
    if (r.ok() && level.music.empty()) r.fail("music", "expected the name of a music entry");
    for (const WaveLayout& w : level.waves) {
        check_on_stage(r, "waves", w.gateX, level.stageLength);
        for (const Placement& p : w.enemies) check_on_stage(r, "waves", p.x, level.stageLength);
    }
    for (const auto* list : {&level.crates, &level.weaponPickups, &level.healthPickups})
        for (const Placement& p : *list)
            check_on_stage(r, "crates, weaponPickups", p.x, level.stageLength);
    // A spawner with waves and initialEnemies both 0 releases nobody, so it may go without points.
    const bool spawns = level.spawner.waves > 0 || level.spawner.initialEnemies > 0;
    if (r.ok() && spawns && level.spawner.points.empty())
        r.fail("spawner", "expected at least one spawn point for the spawner's enemies");
    if (r.ok() && level.enemy_count() == 0)
        r.fail("waves", "expected at least one enemy, in a wave or from the spawner");
    // Boss marks and boss numbers must come together. hitPoints 0 can stand for a level without a
    // boss section because kLevelBossFields accepts nothing below 1. More than one enemy may be
    // marked.
    bool marked = false;
    for (const WaveLayout& w : level.waves)
        for (const Placement& p : w.enemies) marked = marked || p.boss;
    if (r.ok() && marked && level.boss.hitPoints == 0)
        r.fail("boss",
               "expected the boss's hitPoints, scale and color: a wave enemy is marked boss");
    if (r.ok() && !marked && level.boss.hitPoints > 0)
        r.fail("boss", "no wave enemy is marked \"boss\"");
}

}  // namespace

int LevelData::enemy_count() const {
    // With initialEnemies 2 and waves 3 the spawner counts for 2 + 3 * 3 = 11 enemies.
    int n = spawner.initialEnemies + spawner.waves * spawner.waves;  // N waves of N
    for (const WaveLayout& w : waves) n += static_cast<int>(w.enemies.size());
    return n;
}

bool LevelData::has_boss() const {
    return boss.hitPoints > 0;
}

std::string level_file_name(int number) {
    // The number is padded to two digits, so 7 gives levels/07.json; the buffer has room for any
    // int.
    char name[32];
    std::snprintf(name, sizeof name, "levels/%02d.json", number);
    return name;
}

std::optional<LevelData> parse_level(std::string_view text, const std::string& source,
                                     const LevelData*, std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader r(*data, source);
    LevelData level;
    engine::read_fields(r, kLevelFields, level);
    // Sections that are read by hand below must be named here too, or a file containing them would
    // be refused.
    engine::refuse_unknown_fields(
        r, engine::known_fields<LevelData>(
               {"boss", "waves", "spawner", "crates", "weaponPickups", "healthPickups"},
               kLevelFields));
    if (r.ok() && r.has("boss")) {
        engine::DataReader boss = r.object("boss");
        engine::read_fields(boss, kLevelBossFields, level.boss);
        engine::refuse_unknown_fields(boss, engine::known_fields<LevelBoss>({}, kLevelBossFields));
    }
    if (r.ok()) {
        for (engine::DataReader w : r.optional_array("waves")) {
            WaveLayout wave;
            engine::read_fields(w, kLevelWaveFields, wave);
            engine::refuse_unknown_fields(
                w, engine::known_fields<WaveLayout>({"enemies"}, kLevelWaveFields));
            wave.enemies = read_level_placements(w, "enemies", kLevelEnemyFields);
            if (!r.ok()) break;
            // The list is read as optional, so a wave without enemies has to be caught here. The
            // wave is still added, but the failure makes parse_level return nullopt.
            if (wave.enemies.empty()) w.fail("enemies", "expected at least one enemy in a wave");
            level.waves.push_back(std::move(wave));
        }
    }
    if (r.ok() && r.has("spawner")) {
        engine::DataReader spawner = r.object("spawner");
        engine::read_fields(spawner, kLevelSpawnerFields, level.spawner);
        engine::refuse_unknown_fields(spawner, engine::known_fields<LevelSpawner>(
                                                   {"pointsAroundFighter"}, kLevelSpawnerFields));
        level.spawner.points =
            read_level_placements(spawner, "pointsAroundFighter", kLevelSpawnPointFields);
    }
    if (r.ok()) level.crates = read_level_placements(r, "crates", kLevelItemFields);
    if (r.ok()) level.weaponPickups = read_level_placements(r, "weaponPickups", kLevelWeaponFields);
    if (r.ok()) level.healthPickups = read_level_placements(r, "healthPickups", kLevelItemFields);
    check_level(r, level);
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return level;
}

LevelData builtin_level(int number) {
    return engine::parse_builtin<LevelData>(level_file_name(number), parse_level);
}

std::shared_ptr<const LevelData> load_level(engine::World& world, int number) {
    const std::string file = level_file_name(number);
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(file)) {
        resources.add_asset<LevelData>(file, [&world, file, number]() {
            const std::string fallback =
                "; level " + std::to_string(number) + " plays the built-in level 1";
            std::string error;
            if (std::optional<std::string> text = world.resources().read_text(file)) {
                if (std::optional<LevelData> level = parse_level(*text, file, nullptr, &error))
                    return std::make_shared<const LevelData>(std::move(*level));
                engine::log_error(error + fallback);
            } else {
                engine::log_error(file + " could not be read" + fallback);
            }
            // The fallback is stored under the requested file's name: when level 7 is broken,
            // later calls for 7 get level 1's data from the same asset.
            return std::make_shared<const LevelData>(builtin_level(1));
        });
    }
    return resources.get<LevelData>(file);
}

}  // namespace content
