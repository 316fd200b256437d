#include "content/game_content.h"

#include "platform/core/world.h"
#include "platform/ui/demo_scene.h"

namespace content {

std::string start_scene_name() { return "boot"; }

void register_game(engine::World& world) {
    world.scenes().register_scene({"boot", 0, [](engine::World&) {}, {}});
    engine::register_render_demo(world);
}

}  // namespace content
