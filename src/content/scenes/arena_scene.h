#pragma once
// The training arena, the scene "arena" (kravok --scene arena): a walled
// floor, the chosen fighter, and a practice dummy to knock about, with the
// level's services (effects player, input, camera, screens, settings)
// created by name through LevelInit, and a small stand-in for the in-level
// screen that hides the touch controls during kicks and restarts the arena
// when it ends. Keyboard, game pad and the touch controls all play it.

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr std::string_view kArenaScene = "arena";
inline constexpr int kArenaSceneIndex = 20;

// Registers the fighter templates and the scene.
void register_arena_content(engine::World& world);

// Builds the scene into the world (the scene's builder).
void build_arena_scene(engine::World& world);

// The arena's fight without its training read-out, for the level scene
// until each level brings content of its own.
void build_fight_stage(engine::World& world);

// The dummy, standing with its feet at `feet`.
engine::GameObject& build_practice_dummy(engine::World& world, float x, float z);

}  // namespace content
