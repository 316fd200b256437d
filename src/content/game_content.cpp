#include "content/game_content.h"

#include "platform/core/world.h"

namespace content {

std::string start_scene_name() { return "boot"; }

void register_game(engine::World& world) {
    world.scenes().register_scene({"boot", 0, [](engine::World&) {}, {}});
}

}  // namespace content
