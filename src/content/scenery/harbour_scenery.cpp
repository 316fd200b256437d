/*
 * Lays the harbour out from the stage's reach: x runs between at.from and at.to, and everything
 * recedes from at.back towards smaller z. The theme object at the end carries a pointer to
 * build_harbour, the way in from outside. Container stacks and boat speeds come from one generator
 * in a fixed order, so a seed gives the same harbour again, and an added draw changes all the
 * draws after it.
 */
#include "content/scenery/harbour_scenery.h"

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

// Has to stay negative: the pier face uses -kWaterLevel as its height and half of kWaterLevel as
// its middle, which makes it reach from 0 down to -1.2.
constexpr float kWaterLevel = -1.2f;
constexpr float kBollardEvery = 6.0f;
// Also the depth of the water plane, which is centred half of this behind the pier and so ends
// exactly where the quay begins.
constexpr float kQuayDistance = 34.0f;
constexpr std::array<unsigned, 4> kContainers = {0xc0392b, 0x2874a6, 0x239b56, 0xd68910};
constexpr std::array<unsigned, 3> kHulls = {0xf4f4f0, 0xb03a2e, 0x1f3a5f};

// Offsets are from the middle of the first leg, at height 7. The arm at local y 7 thus lies at 14,
// the top of the legs, and reaches from x - 12 to x + 4.
void crane(World& world, float x, float z) {
    const Color orange = Color::hex(0xe67e22);
    engine::GameObject& c = scenery::prop_box(world, "Crane", {x, 7, z}, {0.8f, 14, 0.8f}, orange);
    scenery::add_box(c, {0, 0, -4}, {0.8f, 14, 0.8f}, orange);
    scenery::add_box(c, {-4, 7, -2}, {16, 0.9f, 0.9f}, orange);
    scenery::add_box(c, {0, 5.5f, -2}, {2.2f, 2, 3}, Color::hex(0xf0e6d2));
}

// A wooden pier over the water: bollards on its edge, boats out on the
// water, the container quay with its cranes on the far side, gulls.
void build_harbour(World& world, const StageSpan& stage, unsigned seed) {
    const scenery::Reach at = scenery::reach_of(stage);
    engine::Random random(seed);
    const Color timber = Color::hex(0x5e4630);

    // The pier's edge and its face down to the water.
    scenery::prop_box(world, "Pier Edge", {at.middle, 0.15f, at.back + 0.15f},
                      {at.length, 0.3f, 0.3f}, timber);
    scenery::prop_box(world, "Pier Face", {at.middle, kWaterLevel / 2, at.back},
                      {at.length, -kWaterLevel, 0.3f}, Color::hex(0x4a3726));
    scenery::flat_ground(world, "Water", {at.middle, kWaterLevel, at.back - kQuayDistance / 2},
                         {at.length + 60, kQuayDistance}, Color::hex(0x2f6f92), 4.0f,
                         Color::hex(0x2b6688));
    for (float x = at.to; x > at.from; x -= kBollardEvery) {
        engine::GameObject& b = scenery::prop_box(world, "Bollard", {x, 0.35f, at.back + 0.4f},
                                                  {0.35f, 0.7f, 0.35f}, Color::hex(0x2f3136));
        // The post's top is 0.35 above its middle, so a cap centred at 0.38 and 0.08 thick
        // overlaps it slightly and leaves no gap.
        scenery::add_box(b, {0, 0.38f, 0}, {0.5f, 0.08f, 0.5f}, Color::hex(0x2f3136));
    }

    // The far quay: stacks of containers and the cranes that load them.
    const float quay = at.back - kQuayDistance;
    scenery::flat_ground(world, "Quay", {at.middle, -0.2f, quay - 5}, {at.length + 60, 10},
                         Color::hex(0x8a8d90));
    for (float x = at.from; x < at.to; x += 7.0f) {
        // The colour index below needs a range that leaves out its upper end, and by the same rule
        // a stack here is one to three containers high.
        const int high = random.range(1, 4);
        for (int level = 0; level < high; ++level) {
            const unsigned colour = kContainers[static_cast<std::size_t>(random.range(0, 4))];
            // The lowest middle is 1.3 - 0.2 = 1.1, half a container above the quay's surface at
            // -0.2; each level adds a full height of 2.6. Stacks are 7 apart and 6 long, which
            // leaves a gap of 1.
            scenery::prop_box(world, "Container",
                              {x, 1.3f + 2.6f * static_cast<float>(level) - 0.2f, quay - 2.5f},
                              {6.0f, 2.6f, 2.4f}, Color::hex(colour));
        }
    }
    for (float x = at.from + 10; x < at.to; x += 28.0f) crane(world, x, quay - 6);

    // Boats: two crossing the view, one ferry going to and fro.
    for (int i = 0; i < 3; ++i) {
        // One hull colour per boat, so the loop must not run past the size of kHulls.
        VehicleLook boat{{2.2f, 0.9f, 5.5f},
                         Color::hex(kHulls[static_cast<std::size_t>(i)]),
                         {1.6f, 1.0f, 2.0f},
                         Color::hex(0xe8e8e8),
                         false};
        const float z = at.back - 8.0f - 7.0f * static_cast<float>(i);
        // Without wheels the hull starts at the waypoint's height: it spans -1.5 to -0.6, with 0.3
        // of it under the water.
        const Vec3 a{at.to, kWaterLevel - 0.3f, z}, b{at.from, kWaterLevel - 0.3f, z};
        // The middle boat goes the other way, and only the last has wrap off. Head starts spread
        // them out: over a length of 60 they are 0, 20 and 40.
        scenery::moving_vehicle(
            world, "Boat", boat, i == 1 ? std::vector<Vec3>{b, a} : std::vector<Vec3>{a, b},
            random.range(2.5f, 4.0f), i != 2, at.length * static_cast<float>(i) / 3.0f);
    }
    // The stage's right end goes in as the lower x bound and its left end as the upper one.
    scenery::bird_flock(world, {0, 5.5f, at.back - 6.0f}, stage.rightEnd, stage.leftEnd, 8,
                        Color::hex(0xf5f5f5), seed);
}

}  // namespace

// This const object can be used from other files because the included header declares it extern;
// without that it would be local to this one.
const SceneryTheme kHarbourTheme{
    "harbour",
    {Color::hex(0x8b6b4a), Color::hex(0x7e5f40), 0.9f, Color::hex(0x5b4633), false,
     Color::hex(0x4f9be0), Color::hex(0xe3f1fb), Color::hex(0xfffaf0), 1.0f, 0.5f},
    &build_harbour};

}  // namespace content
