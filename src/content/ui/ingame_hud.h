#pragma once
// The level's heads-up layer while the fight is on. Along the top: the
// fighter's portrait, health bar and saved coins on the left; the running
// clock and the level's number in the middle; the last struck enemy's bar,
// name and portrait on the right, beside the pause button (Escape, pad
// Start) in the corner, and the combo counter under them. Down the right
// edge the air-strike (A, pad LB) and medic-pack (S, pad RB) buttons with
// their counts. It comes up when play starts and goes when the level is won
// or lost.

namespace engine {
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content {

// How far down from the window's top the top row reaches (its lowest
// piece, the level's number under the clock), in canvas units: what runs
// under the row starts below this.
inline constexpr float kHudTopRowDepth = 99;

struct IngameHud {
    engine::GameObject* root = nullptr;
    engine::Text* clock = nullptr;
};

// `gui` receives the pause button's "game_pause"; `consumables` carries
// the level_consumables the two buttons drive.
IngameHud build_ingame_hud(engine::World& world, engine::Transform& canvas, engine::GameObject& gui,
                           engine::GameObject& consumables, int level_no);

}  // namespace content
