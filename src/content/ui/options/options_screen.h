#pragma once
// The options screen: a full-screen layer with a card of two pages, sound
// and screen (music and sound switches and volumes, fullscreen, window
// size, vsync) and controls (a key and a pad button for every action), and
// BACK. Built hidden under a canvas; the main menu's settings panel and a
// level's pause card each have an OPTIONS button that opens it.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace kravok {
class options_menu;
}

namespace content {

kravok::options_menu& build_options_screen(engine::World& world, engine::Transform& canvas);

}  // namespace content
