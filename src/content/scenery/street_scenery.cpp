/*
 * Lays out a street behind the stage, in bands that step away from the back wall: kerb, road, far
 * pavement, building fronts. Static pieces and car routes run the whole widened reach, while the
 * birds keep between the end walls. One generator seeded by the caller supplies the building
 * sizes, wall colours and car speeds in turn, so adding or reordering a draw changes what follows
 * for the same seed.
 */
#include "content/scenery/street_scenery.h"

#include <array>

#include "content/scenery/scenery_pieces.h"
#include "content/scenery/scenery_span.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;
using engine::World;
using scenery::VehicleLook;

constexpr float kStreetLampEvery = 9.0f;
constexpr float kRoadDepth = 8.0f;
constexpr std::array<unsigned, 5> kBrick = {0xb5624a, 0xd9c7a3, 0x8c9aa6, 0xc98f5e, 0x7f8f6e};
constexpr std::array<unsigned, 4> kCars = {0xc0392b, 0xf1c40f, 0x2e86c1, 0xecf0f1};

// A pavement by a two-way road: lamp posts on the kerb, cars both ways,
// a row of shopfronts and flats across the road, pigeons above.
void build_street(World& world, const StageSpan& stage, unsigned seed) {
    const scenery::Reach at = scenery::reach_of(stage);
    engine::Random random(seed);

    scenery::prop_box(world, "Kerb", {at.middle, 0.1f, at.back + 0.2f}, {at.length, 0.2f, 0.4f},
                      Color::hex(0x7b7770));
    // Centre of the road, whose near edge lies at the back line. With a half depth of 4, back is
    // -5, the centre -9 and the road covers z from -13 to -5.
    const float road = at.back - kRoadDepth / 2;
    scenery::flat_ground(world, "Road", {at.middle, -0.05f, road}, {at.length, kRoadDepth},
                         Color::hex(0x3c3e43));
    // Raised 0.01 above the road so that the two flat surfaces do not fight for the same depth.
    scenery::flat_ground(world, "Road Markings", {at.middle, -0.04f, road}, {at.length, 0.18f},
                         Color::hex(0xe8e2c8), 2.0f, Color::hex(0x3c3e43));
    scenery::flat_ground(world, "Far Pavement", {at.middle, 0.0f, at.back - kRoadDepth - 1.5f},
                         {at.length, 3.0f}, Color::hex(0x8f8a82));

    for (float x = at.to; x > at.from; x -= kStreetLampEvery) {
        engine::GameObject& lamp = scenery::prop_box(world, "Lamp Post", {x, 2.1f, at.back + 0.3f},
                                                     {0.12f, 4.2f, 0.12f}, Color::hex(0x2f3338));
        // Offsets count from the middle of the post, so 2.1 up is its top, at y 4.2, and the
        // negative z reaches out over the road.
        scenery::add_box(lamp, {0, 2.1f, -0.35f}, {0.3f, 0.14f, 0.8f}, Color::hex(0xf5e9b8));
    }

    // Across the road, one building after another, each of its own height.
    const float across = at.back - kRoadDepth - 3.0f;
    // The step is the building's own random width, added at the end of the body. The last building
    // may stick out past the far end.
    for (float x = at.from; x < at.to;) {
        const float width = random.range(5.0f, 9.0f);
        const float height = random.range(7.0f, 16.0f);
        const Color wall = Color::hex(kBrick[static_cast<std::size_t>(random.range(0, 5))]);
        scenery::facade(world, {x + width / 2, 0, across}, {width - 0.05f, height}, wall,
                        Color::hex(0x2d3b4a), 1.2f);
        x += width;
    }

    // Two lanes, one each way; the cars keep their distance along them.
    for (int i = 0; i < 5; ++i) {
        // Cars 0, 2 and 4 take the near lane and run towards lower x; cars 1 and 3 come back in
        // the far lane.
        const bool near_lane = i % 2 == 0;
        VehicleLook car{{1.8f, 0.7f, 4.2f},
                        Color::hex(kCars[static_cast<std::size_t>(i) % kCars.size()]),
                        {1.6f, 0.6f, 2.2f},
                        Color::hex(0x9fc3d9),
                        true};
        // Two units either side of the centre is the middle of each four-deep half of the road.
        const float z = near_lane ? road + 2.0f : road - 2.0f;
        const Vec3 a{at.to, 0, z}, b{at.from, 0, z};
        scenery::moving_vehicle(
            world, "Car", car, near_lane ? std::vector<Vec3>{a, b} : std::vector<Vec3>{b, a},
            random.range(6.0f, 9.0f), true, at.length * static_cast<float>(i) / 5.0f);
    }
    scenery::bird_flock(world, {0, 6.5f, at.back - 5.0f}, stage.rightEnd, stage.leftEnd, 9,
                        Color::hex(0x6e6e78), seed);
}

}  // namespace

const SceneryTheme kStreetTheme{
    "street",
    {Color::hex(0x9b968d), Color::hex(0x8f8a82), 1.5f, Color::hex(0x6d6a66), false,
     Color::hex(0x5d95d6), Color::hex(0xdcebf7), Color::hex(0xfff4e0), 1.0f, 0.45f},
    &build_street};

}  // namespace content
