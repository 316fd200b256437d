#pragma once
// The level's analytics components, placed where their moment is: the
// first-start report on an object of its own (it starts with the scene),
// the completion report on the won panel and the failure report on the lost
// panel (each starts when its panel is first shown in this scene).

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

void add_level_analytics(engine::World& world, engine::GameObject* won_panel,
                         engine::GameObject* lost_panel);

}  // namespace content
