#pragma once
// The scenes of start-up and scene loading: the boot scene (build index 0),
// a first "main_menu" (the coin balance and a play button) and a plain
// level scene "1" with back and restart buttons; the loading panel they
// share; the ad settings "AdSettingsData"; the coin line of the run summary.

#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

void register_progress_content(engine::World& world);

void build_boot_scene(engine::World& world);
void build_main_menu_scene(engine::World& world);
void build_level_scene(engine::World& world);

// A full-screen loading panel under `canvas_root`, inactive, carrying
// kravok::loading_text; `hide` are the objects it hides when shown.
engine::GameObject& build_loading_panel(engine::World& world, engine::Transform& canvas_root,
                                        std::vector<engine::Ref<engine::GameObject>> hide);
// Shows the panel and asks it for `scene`.
void load_through(engine::GameObject* panel, std::string_view scene);

}  // namespace content
