#include "content/scenery/scenery_pieces.h"

#include <algorithm>
#include <cmath>

#include "effects/bird_flock.h"
#include "effects/waypoint_mover.h"
#include "platform/core/engine.h"
#include "platform/render/renderers.h"

namespace content::scenery {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kWheelRadius = 0.28f;
// Windows take the upper part of each storey.
constexpr float kStoreyHeight = 3.0f;
constexpr float kWindowHeight = 1.4f;
constexpr float kFlockDrift = 1.2f;
constexpr Vec3 kFlockSpread{6.0f, 1.2f, 2.5f};

}  // namespace

engine::BoxRenderer& add_box(GameObject& piece, Vec3 centre, Vec3 size, Color color) {
    auto& box = piece.add_component<engine::BoxRenderer>();
    box.center = centre;
    box.size = size;
    box.color = color;
    return box;
}

GameObject& prop_box(World& world, const std::string& name, Vec3 centre, Vec3 size, Color color) {
    GameObject& o = world.create_object(name);
    o.transform().set_position(centre);
    add_box(o, {}, size, color);
    return o;
}

GameObject& flat_ground(World& world, const std::string& name, Vec3 centre, engine::Vec2 size,
                        Color color, float tile_size, Color tile_color) {
    GameObject& o = world.create_object(name);
    o.transform().set_position(centre);
    auto& g = o.add_component<engine::GroundRenderer>();
    g.size = size;
    g.color = color;
    g.tile_size = tile_size;
    g.tile_color = tile_color;
    return o;
}

void facade(World& world, Vec3 bottom_centre, engine::Vec2 size, Color wall, Color window,
            float window_size) {
    // A ground stood up: its face, the local up, turned to +z (the camera).
    const engine::Quat upright = engine::Quat::euler(90, 0, 0);
    GameObject& front = world.create_object("Facade");
    front.transform().set_position_and_rotation(bottom_centre + Vec3{0, size.y / 2, 0}, upright);
    auto& w = front.add_component<engine::GroundRenderer>();
    w.size = size;
    w.color = wall;
    // The windows, a band of panes a storey, are solids: flat pieces are
    // all drawn first, so a pane can never slip behind its own wall.
    const int storeys = std::max(1, static_cast<int>(size.y / kStoreyHeight));
    const float panes = std::max(1.0f, std::floor((size.x - window_size) / (2 * window_size)));
    GameObject& windows = world.create_object("Windows", &front.transform());
    for (int s = 0; s < storeys; ++s) {
        const float y = -size.y / 2 + kStoreyHeight * (static_cast<float>(s) + 0.55f);
        // Panes below the ground the fight stands on (a tower rising from
        // the street far below a roof) would be drawn over that ground.
        if (bottom_centre.y + size.y / 2 + y < kWindowHeight) continue;
        for (float i = 0; i < panes; ++i) {
            const float x = (i - (panes - 1) / 2) * 2 * window_size;
            // Stood-up space: local z runs along world y, local y towards the camera.
            add_box(windows, {x, 0.03f, -y}, {window_size, 0.04f, kWindowHeight}, window);
        }
    }
}

GameObject& moving_vehicle(World& world, const std::string& name, const VehicleLook& look,
                           std::vector<Vec3> waypoints, float speed, bool wrap, float head_start) {
    GameObject& v = world.create_object(name);
    if (!waypoints.empty()) v.transform().set_position(waypoints.front());
    // Built facing +z, the way a mover turns its object to go.
    const float lift = look.wheels ? kWheelRadius : 0.0f;
    add_box(v, {0, lift + look.body.y / 2, 0}, look.body, look.bodyColor);
    add_box(v, {0, lift + look.body.y + look.cabin.y / 2, -0.1f * look.body.z}, look.cabin,
            look.cabinColor);
    if (look.wheels) {
        const Color tyre = Color::hex(0x1c1c1e);
        for (float side : {-1.0f, 1.0f}) {
            for (float end : {-0.32f, 0.32f}) {
                auto& wheel = v.add_component<engine::SphereRenderer>();
                wheel.center = {side * look.body.x / 2, kWheelRadius, end * look.body.z};
                wheel.radius = kWheelRadius;
                wheel.color = tyre;
            }
        }
    }
    auto& mover = v.add_component<kravok::WaypointMover>();
    mover.waypoints = std::move(waypoints);
    mover.speed = speed;
    mover.wrap = wrap;
    mover.headStart = head_start;
    return v;
}

void bird_flock(World& world, Vec3 home, float min_x, float max_x, int birds, Color color,
                unsigned seed) {
    GameObject& o = world.create_object("Bird Flock");
    o.transform().set_position(home);
    auto& flock = o.add_component<kravok::BirdFlock>();
    flock.birds = birds;
    flock.color = color;
    flock.minX = min_x;
    flock.maxX = max_x;
    flock.drift = kFlockDrift;
    flock.spread = kFlockSpread;
    flock.seed = seed;
}

}  // namespace content::scenery
