/*
 * Places the roof's own furniture near the stage's back edge and a row of towers far behind it,
 * rising from a street well below. Both parts draw from one seeded generator, the air conditioners
 * first, so the number of units that fit on the roof also affects which towers follow. The theme
 * object at the end hands build_rooftop out as a pointer.
 */
#include "content/scenery/rooftop_scenery.h"

#include <array>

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

// The street is far below: the towers across it rise from there.
constexpr float kStreetBelow = -30.0f;
constexpr float kSkylineDistance = 45.0f;
// Added at both ends of the row: from a perspective camera, a wider stretch is in view at the
// skyline's distance than at the roof's edge.
constexpr float kSkylineOverhang = 40.0f;
constexpr std::array<unsigned, 3> kTowers = {0x4a4f7a, 0x5b5a86, 0x3e4569};

// The object's origin is on the roof, not at the middle of a box as with prop_box, so the y
// offsets here are plain heights. The legs reach from 0 to 2.
void water_tank(World& world, float x, float z) {
    const Color steel = Color::hex(0x6b5a4e);
    engine::GameObject& tank = world.create_object("Water Tank");
    tank.transform().set_position({x, 0, z});
    for (float lx : {-0.8f, 0.8f})
        for (float lz : {-0.8f, 0.8f})
            scenery::add_box(tank, {lx, 1.0f, lz}, {0.15f, 2, 0.15f}, steel);
    auto& body = tank.add_component<engine::CapsuleRenderer>();
    body.center = {0, 3.4f, 0};
    body.radius = 1.2f;
    body.height = 3.0f;
    body.color = Color::hex(0x8c6e58);
}

// A flat roof at sunset: a low parapet, air-conditioning boxes, a water
// tank and a mast with its light, the city's towers beyond, birds.
void build_rooftop(World& world, const StageSpan& stage, unsigned seed) {
    const scenery::Reach at = scenery::reach_of(stage);
    engine::Random random(seed);

    scenery::prop_box(world, "Parapet", {at.middle, 0.45f, at.back + 0.2f}, {at.length, 0.9f, 0.4f},
                      Color::hex(0xa39282));
    // The step is drawn anew after each unit, so the spacing varies between 7 and 12.
    for (float x = at.to - 4; x > at.from; x -= random.range(7.0f, 12.0f)) {
        engine::GameObject& unit =
            scenery::prop_box(world, "Air Conditioner", {x, 0.7f, at.back - 1.4f},
                              {1.8f, 1.4f, 1.2f}, Color::hex(0xb9bcbf));
        // The unit's front face is at local z 0.6; the panel, 0.05 thick around 0.62, stands out
        // by 0.045 and is not buried in the box.
        scenery::add_box(unit, {0, 0.2f, 0.62f}, {1.2f, 0.9f, 0.05f}, Color::hex(0x7d8184));
    }
    // Tanks and masts share a step of 35 but start at 12 and 25, so a mast comes 13 after each
    // tank and they never meet. A roof no longer than 12 gets neither.
    for (float x = at.from + 12; x < at.to; x += 35.0f) water_tank(world, x, at.back - 3.5f);
    for (float x = at.from + 25; x < at.to; x += 35.0f) {
        engine::GameObject& mast = scenery::prop_box(world, "Mast", {x, 3.0f, at.back - 2.5f},
                                                     {0.12f, 6.0f, 0.12f}, Color::hex(0x3b3b40));
        auto& light = mast.add_component<engine::SphereRenderer>();
        // The mast's top is 3.0 above its middle, so the lamp of radius 0.15 just touches it.
        light.center = {0, 3.1f, 0};
        light.radius = 0.15f;
        light.color = Color::hex(0xff3b30);
    }

    // The skyline: towers of many heights, their windows lit for the evening.
    const float z = at.back - kSkylineDistance;
    for (float x = at.from - kSkylineOverhang; x < at.to + kSkylineOverhang;) {
        const float width = random.range(8.0f, 14.0f);
        // Measured from the street at -30, so the tops end between 2 and 36 above the roof.
        // facade() leaves out the window rows that would lie below roof level.
        const float height = random.range(32.0f, 66.0f);
        const Color wall = Color::hex(kTowers[static_cast<std::size_t>(random.range(0, 3))]);
        // Each tower is set back by up to 6 more, so the fronts do not form one flat line.
        scenery::facade(world, {x + width / 2, kStreetBelow, z + random.range(-6.0f, 0.0f)},
                        {width - 1.0f, height}, wall, Color::hex(0xffd27a), 1.5f);
        // The wall is already 1 narrower than `width`, so the visible gap between towers is 1.5 to
        // 4.
        x += width + random.range(0.5f, 3.0f);
    }
    // The flock gets the seed itself and not a draw from `random`, so changes to the towers leave
    // it alone.
    scenery::bird_flock(world, {0, 7.0f, at.back - 8.0f}, stage.rightEnd, stage.leftEnd, 7,
                        Color::hex(0x2b2233), seed);
}

}  // namespace

const SceneryTheme kRooftopTheme{
    "rooftop",
    {Color::hex(0x8e8c86), Color::hex(0x858379), 2.0f, Color::hex(0x9a8f84), false,
     Color::hex(0x3a2d66), Color::hex(0xf59a62), Color::hex(0xffc58a), 0.95f, 0.5f},
    &build_rooftop};

}  // namespace content
