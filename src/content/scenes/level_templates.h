#pragma once
// The level templates the level starter creates by level number: "Level1"
// is the arena's fight, "Level2" and "Level3" the same stage and pieces with
// other waves (every enemy of the arena's layout taken one and two kinds
// further along the enemies file, and the spawner phase longer). Each makes
// the walled floor, the items, the waves behind their gates, the spawner
// phase and the kill box, and a root named after the level that sets the
// camera's limits for its stage.
//
// Until levels come from data files of their own these three stand in for
// all; the level starter plays the highest one for any level beyond them.

#include <string>

namespace engine {
class World;
}

namespace content {

inline constexpr int kLevelTemplateCount = 3;

std::string level_template_name(int level);

// Registers the templates (after the items and enemies they place).
void register_level_templates(engine::World& world);

}  // namespace content
