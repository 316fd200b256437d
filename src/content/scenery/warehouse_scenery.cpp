/*
 * Furnishes a storage hall behind the stage. Seen from the fight, depth goes pallets and lamps,
 * the forklift's lane, racks, then the ribbed wall, and the z offsets are chosen so that these do
 * not run into each other. Racks, pallet stacks and the forklift draw from one seeded generator in
 * that order, so an extra draw early on alters the later pieces.
 */
#include "content/scenery/warehouse_scenery.h"

#include "content/scenery/scenery_pieces.h"
#include "content/scenery/scenery_span.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;
using engine::World;

constexpr float kHallHeight = 9.0f;
constexpr float kRackEvery = 7.0f;
constexpr float kHallLampEvery = 8.0f;

// Stands on the floor at x, z. The generator comes by reference, so the next rack carries on the
// sequence and is filled differently.
void rack(World& world, float x, float z, engine::Random& random) {
    engine::GameObject& r = world.create_object("Rack");
    r.transform().set_position({x, 0, z});
    const Color upright = Color::hex(0xd35400);
    for (float ux : {-2.0f, 2.0f})
        for (float uz : {-0.6f, 0.6f})
            scenery::add_box(r, {ux, 2.25f, uz}, {0.12f, 4.5f, 0.12f}, upright);
    for (float y : {0.3f, 1.8f, 3.3f}) {
        scenery::add_box(r, {0, y, 0}, {4.1f, 0.1f, 1.3f}, Color::hex(0x34495e));
        // Four slots, at -1.5, -0.5, 0.5 and 1.5; these steps are exact in binary, so the last one
        // is reached. A slot stays empty when its draw is below 0.3. A crate's centre is 0.45
        // above the shelf's: half its height of 0.8 plus half the shelf's 0.1.
        for (float cx = -1.5f; cx <= 1.5f; cx += 1.0f) {
            if (random.value() < 0.3f) continue;
            scenery::add_box(r, {cx, y + 0.45f, 0}, {0.85f, 0.8f, 0.9f}, Color::hex(0xa0744a));
        }
    }
}

// A storage hall: its ribbed back wall with a hazard stripe, racks full of
// crates, lamps hanging from the dark roof, a forklift driving to and fro.
void build_warehouse(World& world, const StageSpan& stage, unsigned seed) {
    const scenery::Reach at = scenery::reach_of(stage);
    engine::Random random(seed);

    // With a half depth of 4, back is -5 and the wall -10. Racks then centre on -8.5 with their
    // fronts near -7.84, the forklift drives at -7.2 and the pallets end at -6.1, which leaves its
    // 1.2 width just enough room. Move one of these and check the others.
    const float wall_z = at.back - 5.0f;
    engine::GameObject& wall =
        scenery::prop_box(world, "Hall Wall", {at.middle, kHallHeight / 2, wall_z},
                          {at.length, kHallHeight, 0.5f}, Color::hex(0x5b6570));
    // The wall's origin is its middle, so half the height is taken off to put the stripe 0.3 above
    // the floor.
    scenery::add_box(wall, {0, 0.3f - kHallHeight / 2, 0.3f}, {at.length, 0.4f, 0.1f},
                     Color::hex(0xf1c40f));
    for (float x = at.from; x < at.to; x += 3.0f)
        scenery::prop_box(world, "Wall Rib", {x, kHallHeight / 2, wall_z + 0.3f},
                          {0.2f, kHallHeight, 0.1f}, Color::hex(0x4d5660));
    for (float x = at.to - 3; x > at.from; x -= kRackEvery) rack(world, x, wall_z + 1.5f, random);
    for (float x = at.to; x > at.from; x -= kHallLampEvery) {
        engine::GameObject& lamp =
            scenery::prop_box(world, "Hanging Lamp", {x, 6.5f, at.back - 1.0f}, {0.8f, 0.25f, 0.8f},
                              Color::hex(0x2c2f33));
        // The cord runs from the shade at 6.5 up to 9.5, past the wall's top at 9, so its end does
        // not show below the roof line.
        scenery::add_box(lamp, {0, 1.5f, 0}, {0.04f, 3.0f, 0.04f}, Color::hex(0x2c2f33));
        auto& bulb = lamp.add_component<engine::SphereRenderer>();
        bulb.center = {0, -0.2f, 0};
        bulb.radius = 0.18f;
        bulb.color = Color::hex(0xfff3c4);
    }
    for (float x = at.from + 6; x < at.to; x += 13.0f) {
        engine::GameObject& pallet = scenery::prop_box(world, "Pallet", {x, 0.08f, at.back - 0.6f},
                                                       {1.2f, 0.16f, 1.0f}, Color::hex(0x9c7b4f));
        // Crates are 0.8 high and stacked in steps of 0.8, so they touch.
        const int crates = random.range(1, 4);
        for (int i = 0; i < crates; ++i)
            scenery::add_box(pallet, {0, 0.5f + 0.8f * static_cast<float>(i), 0},
                             {1.0f, 0.8f, 0.9f}, Color::hex(0xb8864f));
    }

    scenery::VehicleLook forklift{
        {1.2f, 1.0f, 2.0f}, Color::hex(0xf4c20d), {1.1f, 1.2f, 1.0f}, Color::hex(0x333333), true};
    // The route turns 4 units beyond the end walls, well inside the 30 of overhang.
    engine::GameObject& truck = scenery::moving_vehicle(
        world, "Forklift", forklift,
        {{stage.leftEnd + 4, 0, at.back - 2.2f}, {stage.rightEnd - 4, 0, at.back - 2.2f}}, 2.5f,
        false, random.range(0.0f, 20.0f));
    // The forks, low in front.
    scenery::add_box(truck, {0, 0.35f, 1.5f}, {0.9f, 0.08f, 1.2f}, Color::hex(0x555555));
}

}  // namespace

const SceneryTheme kWarehouseTheme{
    "warehouse",
    {Color::hex(0x74726c), Color::hex(0x6c6a64), 3.0f, Color::hex(0x56606b), false,
     Color::hex(0x23262c), Color::hex(0x3a3d44), Color::hex(0xfff1d6), 0.85f, 0.55f},
    &build_warehouse};

}  // namespace content
