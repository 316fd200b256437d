#pragma once
// The small health bar that floats over an enemy's head.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Adds the bar over `unit` (a unit root with a HealthSystem) at `height`.
void add_world_health_bar(engine::World& world, engine::GameObject& unit, float height);

}  // namespace content
