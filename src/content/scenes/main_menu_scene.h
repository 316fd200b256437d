#pragma once
// The scene "main_menu", the hub between levels: the main panel, settings,
// the exit panel, level selection, fighter selection with upgrades in front
// of the fighter stage, the consumables panel and the store, with the menu
// music and the click sound bank. Mouse, keyboard and pad all work on every
// panel.

namespace engine {
class World;
}

namespace content {

void build_main_menu_scene(engine::World& world);

}  // namespace content
