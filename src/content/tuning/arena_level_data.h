#pragma once
// The numbers of the arena's small level (assets/arena_level.json): the
// weapons on the ground, the items, the pre-placed waves and the spawner
// phase. Structure (what is built from them) lives in arena_level.cpp.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/items/degeneratetype.h"
#include "platform/core/math/color.h"

namespace engine {
class World;
}

namespace content {

struct WeaponTuning {
    std::string name;
    kravok::DEGENERATETYPE wears = kravok::DEGENERATETYPE::DEGENERATEONUSE;
    int timesToUse = 1;
    int damage = 1;
    std::string animTrigger;
    float CollSize = 1;
    float collDistance = 1;
    float collHeight = 1;
    bool knockDown = false;
    std::string hitSFX;
    std::string useSound;
    std::string breakSound;
    engine::Color color = engine::Color::white();
};

struct Placement {
    std::string what;  // a template or weapon name; empty where none is needed
    float x = 0;
    float z = 0;
    // An enemy that is his level's boss (content/tuning/level_data.h).
    bool boss = false;
};

struct WaveLayout {
    // Where the cleared wave's gate stands: walking into it wakes the next.
    float gateX = 0;
    std::vector<Placement> enemies;
};

struct ArenaLevelData {
    std::vector<WeaponTuning> weapons;
    float projectileSpeed = 12;
    int healthRestore = 6;
    float pickUpRange = 1;
    float crateDropChance = 40;
    std::vector<WaveLayout> waves;
    int maxAttackers = 2;
    int spawnerWaves = 2;
    int spawnerInitialEnemies = 0;
    // x along the fight from the fighter (negative ahead, to the right of
    // the screen), z the depth: the points follow the fight.
    std::vector<Placement> spawnPoints;
    std::vector<Placement> crates;
    std::vector<Placement> weaponPickups;
    std::vector<Placement> healthPickups;

    const WeaponTuning* weapon(std::string_view name) const;
};

// Parses the file's text; nullopt with a message naming `source`, the
// field and what was expected when it is malformed or out of range.
std::optional<ArenaLevelData> parse_arena_level(std::string_view text, const std::string& source,
                                                std::string* error);

// The level's data from the asset folder; a missing or broken file is
// logged and the built-in copy of the shipped file is used instead.
ArenaLevelData load_arena_level(engine::World& world);
// The shipped file, as the program carries it (see platform/core/tunables.h).
ArenaLevelData builtin_arena_level();

}  // namespace content
