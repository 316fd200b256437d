#pragma once
// The numbered levels (assets/levels/01.json ... 21.json): where each is
// fought (its scenery theme and stage length), its music, how hard its
// enemies press (aggression, attackers at once), the pre-placed waves by
// area, the spawner phase after them, and the crates, weapons and health
// packs along the way. A wave enemy marked "boss" is the level's boss: the
// file's "boss" hit points, colour and size instead of his template's.
//
// Enemies' ordinary hit points are not here: they follow the level number
// (HealthSystem::EnemyHpForLevel). The weapons' own numbers are the items'
// (assets/arena_level.json); a level only places them.
//
// One reader for every level file, on the tunables tables. A level whose
// file is missing or malformed logs one line naming the file and the field,
// and plays the built-in level 1 instead.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tuning/arena_level_data.h"
#include "platform/core/math/color.h"
#include "platform/core/tunables.h"

namespace engine {
class World;
}

namespace content {

inline constexpr int kLevelCount = 21;

// Where the stage's pieces may stand: depth within the fight's lane, and
// along x from a short way behind the start to the far end wall.
inline constexpr float kLevelLaneHalfDepth = 2.8f;
inline constexpr float kLevelBehindStart = 10.0f;

struct LevelSpawner {
    int waves = 0;
    int initialEnemies = 0;
    // Around the fighter: x from him, z the depth (see arena_level.h).
    std::vector<Placement> points;
};

struct LevelBoss {
    int hitPoints = 0;  // 0: the level has no boss
    float scale = 0;
    engine::Color color;
};

struct LevelData {
    std::string name;   // what the level's place is called
    std::string theme;  // a scenery theme (content/scenery/scenery_themes.h)
    std::string music;  // the effects player's music entry
    // From the fighter's start (x = 0) to the far end wall at -stageLength.
    float stageLength = 0;
    // Enemies attack this many times as often as their template says.
    float aggression = 0;
    int maxAttackers = 0;
    LevelBoss boss;  // for the wave enemies marked "boss"

    std::vector<WaveLayout> waves;
    LevelSpawner spawner;
    std::vector<Placement> crates;
    std::vector<Placement> weaponPickups;
    std::vector<Placement> healthPickups;

    // Every enemy the level places or its spawner can release at once.
    int enemy_count() const;
    bool has_boss() const;
};

inline constexpr engine::Field<LevelData> kLevelFields[] = {
    {"name", &LevelData::name},
    {"theme", &LevelData::theme},
    {"music", &LevelData::music},
    {"stageLength", &LevelData::stageLength, 20, 300},
    {"aggression", &LevelData::aggression, 0.25, 3},
    {"maxAttackers", &LevelData::maxAttackers, 1, 6},
};

inline constexpr engine::Field<LevelBoss> kLevelBossFields[] = {
    {"hitPoints", &LevelBoss::hitPoints, 1, 500},
    {"scale", &LevelBoss::scale, 0.5, 2},
    {"color", &LevelBoss::color},
};

inline constexpr engine::Field<WaveLayout> kLevelWaveFields[] = {
    {"gateX", &WaveLayout::gateX, -300, 0},
};

// An enemy of a wave; "template" names it. Weapons name theirs by "weapon";
// crates and health packs give only x and z.
inline constexpr engine::Field<Placement> kLevelEnemyFields[] = {
    {"template", &Placement::what},
    {"x", &Placement::x, -300, kLevelBehindStart},
    {"z", &Placement::z, -kLevelLaneHalfDepth, kLevelLaneHalfDepth},
    {"boss", &Placement::boss, engine::kOptional},
};
inline constexpr engine::Field<Placement> kLevelWeaponFields[] = {
    {"weapon", &Placement::what},
    {"x", &Placement::x, -300, kLevelBehindStart},
    {"z", &Placement::z, -kLevelLaneHalfDepth, kLevelLaneHalfDepth},
};
inline constexpr engine::Field<Placement> kLevelItemFields[] = {
    {"x", &Placement::x, -300, kLevelBehindStart},
    {"z", &Placement::z, -kLevelLaneHalfDepth, kLevelLaneHalfDepth},
};
// A spawn point's x is its distance from the fighter along the fight.
inline constexpr float kSpawnReach = 20.0f;
inline constexpr engine::Field<Placement> kLevelSpawnPointFields[] = {
    {"template", &Placement::what},
    {"x", &Placement::x, -kSpawnReach, kSpawnReach},
    {"z", &Placement::z, -kLevelLaneHalfDepth, kLevelLaneHalfDepth},
};

inline constexpr engine::Field<LevelSpawner> kLevelSpawnerFields[] = {
    {"waves", &LevelSpawner::waves, 0, 20},
    {"initialEnemies", &LevelSpawner::initialEnemies, 0, 20},
};

// The file of level `number`, relative to the asset folder ("levels/07.json").
std::string level_file_name(int number);

// Parses a level file's text; nullopt with "source: field: what was
// expected" in *error when it is malformed or out of range.
std::optional<LevelData> parse_level(std::string_view text, const std::string& source,
                                     const LevelData* built_in, std::string* error);

// The shipped file of level `number`, as the program carries it.
LevelData builtin_level(int number);

// Level `number` from the asset folder, read once per world. A missing or
// malformed file is one log line ("<error>; level N plays the built-in
// level 1") and the built-in level 1.
std::shared_ptr<const LevelData> load_level(engine::World& world, int number);

}  // namespace content
