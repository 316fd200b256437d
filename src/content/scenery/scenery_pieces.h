#pragma once
// The pieces the scenery themes are built from. Each piece is an object
// tree of its own at the top of the scene: the renderer orders whole trees
// by their roots, so a backdrop held under one root would be drawn in
// front of the fighters or behind the floor as one.
//
// Flat pieces (a ground, a facade) belong to the renderer's ground layer,
// which is drawn before every solid: they serve for what lies farthest
// (water, roads, the fronts of distant buildings), never in front of a box.

#include <string>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"

namespace engine {
class BoxRenderer;
class GameObject;
class World;
}  // namespace engine

namespace content::scenery {

// A box standing on its own, `centre` its middle.
engine::GameObject& prop_box(engine::World& world, const std::string& name, engine::Vec3 centre,
                             engine::Vec3 size, engine::Color color);
// One more box on a piece, in the piece's own space.
engine::BoxRenderer& add_box(engine::GameObject& piece, engine::Vec3 centre, engine::Vec3 size,
                             engine::Color color);

// A flat ground (water, a road, a pavement) at `centre`, `size` along x and z.
engine::GameObject& flat_ground(engine::World& world, const std::string& name, engine::Vec3 centre,
                                engine::Vec2 size, engine::Color color, float tile_size = 0,
                                engine::Color tile_color = {});

// The front of a building facing the camera: a wall from `bottom_centre`
// up, `size` wide and high, with rows of windows `window` wide.
void facade(engine::World& world, engine::Vec3 bottom_centre, engine::Vec2 size, engine::Color wall,
            engine::Color window, float window_size);

// A car, van or boat as a box body and cabin, driven along `waypoints`.
struct VehicleLook {
    engine::Vec3 body;  // size; the body sits on y = 0 of the vehicle
    engine::Color bodyColor;
    engine::Vec3 cabin;
    engine::Color cabinColor;
    bool wheels = false;
};
engine::GameObject& moving_vehicle(engine::World& world, const std::string& name,
                                   const VehicleLook& look, std::vector<engine::Vec3> waypoints,
                                   float speed, bool wrap, float head_start = 0);

// A flock of birds over the stage (effects/bird_flock.h).
void bird_flock(engine::World& world, engine::Vec3 home, float min_x, float max_x, int birds,
                engine::Color color, unsigned seed);

}  // namespace content::scenery
