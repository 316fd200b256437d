#pragma once
// The on-screen controls: the stick low on the left, four round buttons low
// on the right, and one line of help for those who play with keys.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

engine::GameObject& build_touch_screen_controls(engine::World& world, engine::Transform& canvas);

}  // namespace content
