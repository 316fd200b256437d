#pragma once
// Everything the game registers with a fresh world: scenes, object
// templates and named resources.

#include <string>

namespace engine {
class World;
}

namespace content {

void register_game(engine::World& world);
// The scene the game starts in (build index 0).
std::string start_scene_name();

}  // namespace content
