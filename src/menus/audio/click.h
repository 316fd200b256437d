#pragma once
// Every menu button first sends "Click" to the main camera, whose sound
// bank (play_fx) answers with the click sound.

namespace engine {
class World;
}

namespace kravok {

void send_click(engine::World& world);

}  // namespace kravok
