#pragma once
// The on-screen controls: the stick low on the left, four round buttons low
// on the right (together the "Controls" layer, which fades away while keys
// or a pad are in use), and one line of help for those who play with keys.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

// The name of the layer of stick and buttons under the screen: a kick hides
// it for a moment, the help line beside it stays.
inline constexpr const char* kTouchControlsLayer = "Controls";

engine::GameObject& build_touch_screen_controls(engine::World& world, engine::Transform& canvas);

}  // namespace content
