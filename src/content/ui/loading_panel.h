#pragma once
// The full-screen loading panel the menu and level scenes share.

#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

// A full-screen loading panel under `canvas_root`, inactive, carrying
// kravok::loading_text; `hide` are the objects it hides when shown.
engine::GameObject& build_loading_panel(engine::World& world, engine::Transform& canvas_root,
                                        std::vector<engine::Ref<engine::GameObject>> hide);
// Shows the panel and asks it for `scene`.
void load_through(engine::GameObject* panel, std::string_view scene);

}  // namespace content
