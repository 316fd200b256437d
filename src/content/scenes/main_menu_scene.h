#pragma once
// The first main menu: the title, the coin balance and a play button that
// goes to the level through the loading panel.

namespace engine {
class World;
}

namespace content {

void build_main_menu_scene(engine::World& world);

}  // namespace content
