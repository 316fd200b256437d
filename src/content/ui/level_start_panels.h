#pragma once
// The panels before the fight: the walk-in's overlay with its skip button
// and the level's number, the start panel ("TAP TO START", Return, pad A),
// the first-level information panel, and the first-run tutorial's three
// hints (shown over the start panel once the information is closed).

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

struct LevelStartPanels {
    engine::GameObject* entry_panel = nullptr;
    engine::GameObject* start_panel = nullptr;
    engine::GameObject* info = nullptr;
};

// `entry` receives "skip", `starter` "start_the_game".
LevelStartPanels build_level_start_panels(engine::World& world, engine::Transform& canvas,
                                          engine::GameObject& entry, engine::GameObject& starter,
                                          int level_no);

}  // namespace content
