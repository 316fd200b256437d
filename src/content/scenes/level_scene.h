#pragma once
// The level scene "1": the fight, the number of the chosen level, the coin
// balance, and buttons back to the menu and to restart.

namespace engine {
class World;
}

namespace content {

void build_level_scene(engine::World& world);

}  // namespace content
