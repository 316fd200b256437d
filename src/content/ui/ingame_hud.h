#pragma once
// The level's heads-up layer while the fight is on: pause (Escape, pad
// Start), the running clock and the level's number, the fighter's and the
// last struck enemy's health bars, and the air-strike (A, pad LB) and
// medic-pack (S, pad RB) buttons with their counts. It comes up when play
// starts and goes when the level is won or lost.

namespace engine {
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content {

struct IngameHud {
    engine::GameObject* root = nullptr;
    engine::Text* clock = nullptr;
};

// `gui` receives the pause button's "game_pause"; `consumables` carries
// the level_consumables the two buttons drive.
IngameHud build_ingame_hud(engine::World& world, engine::Transform& canvas, engine::GameObject& gui,
                           engine::GameObject& consumables, int level_no);

}  // namespace content
