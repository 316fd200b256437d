#pragma once
// The arena's stage: one floor along the fight line from a short stretch
// behind the fighter's start (+x, the left of the screen) to past the
// level's last enemy or item (-x), walled at both ends and at the back,
// with a kerb and an invisible wall at the front, where the camera looks
// in. The training arena and the level templates stand on it.

#include "content/scenes/arena_level.h"
#include "content/tuning/arena_level_data.h"

namespace engine {
class World;
}

namespace content {

struct WalledFloor {
    StageExtent stage;
    // The camera follows the fighter only between these world x values.
    float cameraMinX = 0;
    float cameraMaxX = 0;
};

// Builds the floor and walls for `level`.
WalledFloor build_walled_floor(engine::World& world, const ArenaLevelData& level);

}  // namespace content
