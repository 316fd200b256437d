#pragma once
// The sound bank of menu and level screens (play_fx) on a main camera, its
// clips from the synthesised bank, its source muted by the sound switch.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kravok {
class play_fx;
}

namespace content {

kravok::play_fx& add_sound_bank(engine::World& world, engine::GameObject& camera);

}  // namespace content
