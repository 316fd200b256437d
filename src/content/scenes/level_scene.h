#pragma once
// The level scene "1": the fight, the number of the chosen level, the coin
// balance, and buttons back to the menu and to restart.

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace content {

void build_level_scene(engine::World& world);

// The steps of the level's background load, one a frame behind the loading
// bar: each builds a part of the level's screen hidden and throws it away,
// so the pictures its panels, cards and buttons paint the first time in a
// run (megabytes of pixels) are ready before the level comes up.
std::vector<std::function<void(engine::World&)>> level_screen_preparation();

}  // namespace content
