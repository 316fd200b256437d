#pragma once
// "animations": the fighter and an enemy side by side, facing each other,
// each running through every move of its controller with a caption of the
// move, its state and the events its clips fire. `kravok --scene
// animations` shows it; tests and the benchmark build the same scene.

#include <string_view>

namespace engine {
class World;
}

namespace content {

inline constexpr std::string_view kAnimationsScene = "animations";
// Out of the way of the game's own scenes.
inline constexpr int kAnimationsSceneIndex = 91;

// Registers unit animation and the scene.
void register_animation_content(engine::World& world);
// Builds the scene into the world as it is now.
void build_animations_scene(engine::World& world);

}  // namespace content
