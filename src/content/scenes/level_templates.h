#pragma once
// The level templates the level starter creates by level number, "Level1"
// to "Level21", each from its data file (assets/levels/NN.json, see
// content/tuning/level_data.h): the walled floor in its scenery theme's
// look, the theme's backdrop, props and living scenery, the items, the
// waves behind their gates with the level's enemies (their attack rate
// scaled by the level's aggression, the boss in his own size and colour
// with his own hit points), the spawner phase, the kill box, the level's
// music, and a root named after the level that sets the camera's limits
// for its stage.

#include <string>

#include "content/tuning/level_data.h"

namespace engine {
class World;
}

namespace content {

inline constexpr int kLevelTemplateCount = kLevelCount;

std::string level_template_name(int level);

// The level's place alone (its floor and scenery), for the walk-in before
// the level comes; the level's template then builds on it.
void build_level_place(engine::World& world, int number);

// Registers the templates (after the items and enemies they place).
void register_level_templates(engine::World& world);

}  // namespace content
