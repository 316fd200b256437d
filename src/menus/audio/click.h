#pragma once
// The click goes to the main camera as "Click", whose sound bank (play_fx)
// answers with the click sound, once a frame. Every button's press asks for
// it (the game makes this the engine's ClickSound), and the menus' button
// operations ask too, so that each is heard however it was set off.

namespace engine {
class World;
}

namespace kravok {

void send_click(engine::World& world);

}  // namespace kravok
