#pragma once
// "render_demo": a small scene that shows what the renderer and the UI
// toolkit draw: a tiled ground, a box, a sphere and a capsule with blob
// shadows, three walking stand-in stickmen, and a canvas with labels, a
// health bar, icons and a button that counts its presses and recolours the
// box. Tests, the benchmark and `kravok --scene render_demo` share it.

#include <string>

namespace engine {

class World;

inline constexpr const char* kRenderDemoScene = "render_demo";

// Registers the scene (build index 90, out of the game's way).
void register_render_demo(World& world);
// Builds it into the world as it is now.
void build_render_demo(World& world);

}  // namespace engine
