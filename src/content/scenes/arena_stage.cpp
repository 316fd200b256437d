#include "content/scenes/arena_stage.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

// The fighter starts at x = 0 with a short stretch behind him.
constexpr float kBehindStart = 12.0f;
constexpr float kPastLastEnemy = 8.0f;
constexpr float kHalfDepth = 3.0f;
// The camera stops this far short of either end wall.
constexpr float kCameraMargin = 5.0f;

// Where the stage ends ahead of the fighter: past every enemy and item of
// the level, with room beyond the last wave for the spawner's fight (its
// points stand around the fighter).
float stage_end(const ArenaLevelData& level) {
    float end = -kBehindStart;
    auto reach = [&end](float x) { end = std::min(end, x - kPastLastEnemy); };
    for (const WaveLayout& w : level.waves) {
        reach(w.gateX);
        for (const Placement& p : w.enemies) reach(p.x);
    }
    for (const Placement& p : level.crates) reach(p.x);
    for (const Placement& p : level.weaponPickups) reach(p.x);
    for (const Placement& p : level.healthPickups) reach(p.x);
    return end;
}

GameObject& wall(World& world, const char* name, Vec3 center, Vec3 size, bool visible,
                 Color color) {
    GameObject& o = world.create_object(name);
    o.set_layer(engine::layer::Environment);
    o.transform().set_position(center);
    o.add_component<engine::BoxCollider>().set_size(size);
    if (visible) {
        auto& r = o.add_component<engine::BoxRenderer>();
        r.size = size;
        r.color = color;
    }
    return o;
}

}  // namespace

// One floor from the left end wall (+x) to the right one (end_x): a seam
// between two floor boxes would trip walking capsules.
StageLook arena_stage_look() {
    return {Color::hex(0xb59a72), Color::hex(0xa88d66), 1.5f, Color::hex(0x7a6a58), true};
}

WalledFloor build_walled_floor(World& world, const ArenaLevelData& level, const StageLook& look,
                               float stage_length) {
    const float end_x = stage_length > 0 ? -stage_length : stage_end(level);
    const float left = kBehindStart;
    const float middle = (left + end_x) / 2;
    const float length = left - end_x + 2;
    GameObject& floor = world.create_object("Floor");
    floor.set_layer(engine::layer::Environment);
    floor.transform().set_position({middle, -0.5f, 0});
    floor.add_component<engine::BoxCollider>().set_size({length, 1, 2 * kHalfDepth + 2});
    auto& tiles = floor.add_component<engine::GroundRenderer>();
    // Tiles well past the walls, so the camera never looks over an edge;
    // where the place is open behind the fight, only up to the back wall.
    const float back = look.backWallShown ? -4 * kHalfDepth : -kHalfDepth - 1;
    const float front = 4 * kHalfDepth;
    tiles.center = {0, 0.5f, (back + front) / 2};
    tiles.size = {length + 4 * kBehindStart, front - back};
    tiles.color = look.floor;
    tiles.tile_size = look.tileSize;
    tiles.tile_color = look.floorTile;

    const Vec3 end_size{1, 3, 2 * kHalfDepth + 2};
    wall(world, "Wall Left", {left + 0.5f, 1.5f, 0}, end_size, true, look.wall);
    wall(world, "Wall Right", {end_x - 0.5f, 1.5f, 0}, end_size, true, look.wall);
    wall(world, "Wall Back", {middle, 1.5f, -kHalfDepth - 0.5f}, {length, 3, 1}, look.backWallShown,
         look.wall);
    // The camera looks in from the front: a kerb to see, a taller wall to stop.
    wall(world, "Wall Front", {middle, 1.0f, kHalfDepth + 0.5f}, {length, 2, 1}, false, look.wall);
    GameObject& kerb = world.create_object("Kerb");
    kerb.transform().set_position({middle, 0.08f, kHalfDepth + 0.15f});
    auto& k = kerb.add_component<engine::BoxRenderer>();
    k.size = {length, 0.16f, 0.3f};
    k.color = Color::hex(0x5c4f42);

    return {{end_x, kBehindStart}, kHalfDepth, end_x + kCameraMargin, kBehindStart - kCameraMargin};
}

}  // namespace content
