#pragma once
// Where a level is fought: five places built from boxes, flat grounds and
// a few moving things, each with its own floor, backdrop, props and light,
// so that a glance at the screen tells the place:
//   "street"       — a pavement by a road with cars, shopfronts, pigeons;
//   "harbour"      — a wooden pier over the water, boats, cranes, gulls;
//   "rooftop"      — a flat roof at sunset above the city's towers;
//   "warehouse"    — a hall of racks and crates, lamps, a forklift at work;
//   "night_market" — stalls under lanterns at night, scooters passing.
//
// The fight's lane (|z| < the stage's half depth, along x) stays clear:
// scenery stands behind its back wall and beyond its end walls. A level
// file names its theme (content/tuning/level_data.h).

#include <string>
#include <string_view>

#include "platform/core/math/color.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The stage the scenery dresses: its end walls along x and its depth.
struct StageSpan {
    float rightEnd = 0;  // lowest x, the right of the screen
    float leftEnd = 0;   // highest x
    float halfDepth = 0;
};

// What the stage's own pieces (floor, walls, kerb) and the light look like.
struct SceneryLook {
    engine::Color floor;
    engine::Color floorTile;
    float tileSize = 0;
    engine::Color wall;
    // False where the place is open behind the fight (water, a roof's
    // edge): the back wall still stops the units but is not drawn.
    bool backWallShown = false;
    engine::Color skyTop;
    engine::Color skyHorizon;
    engine::Color sun;
    float sunIntensity = 0;
    float ambient = 0;
};

struct SceneryTheme {
    std::string_view name;
    SceneryLook look;
    // Builds the backdrop, props and living scenery; `seed` varies the
    // pieces from level to level of one theme.
    void (*build)(engine::World& world, const StageSpan& stage, unsigned seed);
};

const SceneryTheme* find_scenery_theme(std::string_view name);
bool is_scenery_theme(std::string_view name);
// "\"street\", \"harbour\", ...", for error messages.
std::string scenery_theme_names();

// The scenery of `theme` for the stage, and an object "Scenery <name>"
// that sets the sky and the sun to the theme's light once the scene's
// camera and sun are there.
engine::GameObject& build_scenery(engine::World& world, const SceneryTheme& theme,
                                  const StageSpan& stage, unsigned seed);

}  // namespace content
