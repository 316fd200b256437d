#pragma once
// The combo counter of the HUD: "N HITS" under the enemy's bar at the top
// right, in warm yellow over a dark shadow, for runs of three blows and
// more. Any screen of the fight puts one in with a single call.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

engine::GameObject& build_combo_counter(engine::World& world, engine::Transform& hud);

}  // namespace content
