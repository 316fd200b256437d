#pragma once
// The arena's stage: one floor along the fight line from a short stretch
// behind the fighter's start (+x, the left of the screen) to past the
// level's last enemy or item (-x), walled at both ends and at the back,
// with a kerb and an invisible wall at the front, where the camera looks
// in. The training arena and the level templates stand on it.

#include "content/scenes/arena_level.h"
#include "content/tuning/arena_level_data.h"
#include "platform/core/math/color.h"

namespace engine {
class World;
}

namespace content {

struct WalledFloor {
    StageExtent stage;
    float halfDepth = 0;  // the lane between the back and front walls
    // The camera follows the fighter only between these world x values.
    float cameraMinX = 0;
    float cameraMaxX = 0;
};

// How the stage's own pieces look.
struct StageLook {
    engine::Color floor;
    engine::Color floorTile;
    float tileSize = 0;
    engine::Color wall;
    // Drawn, or only there to stop the units (a place open behind the
    // fight: the floor then ends at it, and the scenery shows beyond).
    bool backWallShown = false;
};
// The training arena's sandy floor and brown walls.
StageLook arena_stage_look();

// Builds the floor and walls for `level`, `length` from the fighter's start
// to the far end wall (0: just past the level's last enemy or item).
WalledFloor build_walled_floor(engine::World& world, const ArenaLevelData& level,
                               const StageLook& look = arena_stage_look(), float length = 0);

}  // namespace content
