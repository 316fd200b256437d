#pragma once
// The walk-in models of the fighters: each fighter's stickman, without the
// fight in it, that walks along the entry path before a level.

#include <string_view>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr std::string_view kEntryController = "anim/entry.controller.json";

// The model of fighter `fighter_number` (looks from assets/fighters.json),
// inactive, with a player_entry on its root.
engine::GameObject& build_entry_model(engine::World& world, int fighter_number);

}  // namespace content
