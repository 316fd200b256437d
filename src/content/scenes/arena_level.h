#pragma once
// The arena grown into a small level with both enemy sources: pre-placed
// waves woken area by area (the hand pointer prompts the player on through
// each cleared gate), then a spawner phase that releases waves at spawn
// points whenever no enemy is left. Weapons, crates, a health pack and a
// kill box under the stage along the way.
//
// The level runs along +x from the fighter's start near x = 0. Each wave's
// area is a gate a little beyond where that wave is fought: it sleeps (its
// collider off) while the wave is fought and becomes the trigger that wakes
// the next wave once the wave is cleared. The spawner's object, tagged
// "level", stays inactive until every pre-placed wave is cleared.
//
// The spawner's points stand around the fighter, just off the screen's
// edges, wherever the fight is when its enemies come: fixed points ahead
// of the last wave lay beyond the enemies' sight of a fighter still where
// that wave was fought, so its enemies stood waiting on an empty stage.

#include <functional>

#include "content/tuning/arena_level_data.h"
#include "platform/core/template.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace kravok {
class EnemyWaveSystem;
}

namespace content {

struct ArenaLevel {
    engine::GameObject* waves = nullptr;    // carries the EnemyWaveSystem
    engine::GameObject* spawner = nullptr;  // the "level" object of the spawner phase
};

// The stage along x: its end walls' inner faces.
struct StageExtent {
    float rightEnd = -50;  // the right of the screen, lowest x
    float leftEnd = 10;    // the left of the screen, highest x
};

// Adds the level to the scene being built (inside the scene's construction,
// after the fighter, tagged "Player", and the level controller on the
// object tagged "Ingamegui"). Enemy templates are found by name; a missing
// one is logged and left out.
// The template an enemy placement makes; a level gives its own (its
// enemies' aggression, its boss). Empty: the template of the placement's
// name.
using EnemyTemplateFor = std::function<engine::Template(const Placement&)>;

ArenaLevel build_arena_level(engine::World& world, const ArenaLevelData& level, StageExtent stage,
                             const EnemyTemplateFor& enemy_for = {});

// Floor along the level's length, its top at y = 0, from x `from` to `to`.
engine::GameObject& build_level_floor(engine::World& world, float from, float to);

}  // namespace content
