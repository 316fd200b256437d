/*
 * Arranges a night market in rows going back from the stage: lantern strings, stalls, a lane with
 * traffic, then house fronts. build_night_market is reached through the pointer in the theme
 * object at the end. One seeded generator is handed on to the stalls and then used for houses and
 * vehicles, so the order of the rows in the code decides which draws each gets. The stall count
 * `n` outlives its loop and also sets the lantern colours.
 */
#include "content/scenery/night_market_scenery.h"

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

// Both the step between stalls and the length of a lantern string, so neighbouring strings meet
// end to end.
constexpr float kStallEvery = 5.0f;
constexpr std::array<unsigned, 4> kAwnings = {0xc0392b, 0x16a085, 0xf39c12, 0x8e44ad};
constexpr std::array<unsigned, 4> kGoods = {0xff8c1a, 0x7dcf3a, 0xe8d44d, 0xd9415e};
constexpr std::array<unsigned, 2> kLanterns = {0xff4d2e, 0xffc93c};

// All offsets are from the counter's middle at height 0.5: a post centred at local 1.0 and 2 tall
// runs from 0.5 to 2.5 above the ground, up to the awning at 2.45.
void stall(World& world, float x, float z, int n, engine::Random& random) {
    engine::GameObject& s =
        scenery::prop_box(world, "Stall", {x, 0.5f, z}, {3.6f, 1.0f, 1.4f}, Color::hex(0x6e4a2f));
    const Color post = Color::hex(0x3b2a1e);
    scenery::add_box(s, {-1.7f, 1.0f, -0.6f}, {0.1f, 2.0f, 0.1f}, post);
    scenery::add_box(s, {1.7f, 1.0f, -0.6f}, {0.1f, 2.0f, 0.1f}, post);
    // `n` wraps round the palette, so the fifth stall (n = 4) has the first awning colour again.
    scenery::add_box(s, {0, 1.95f, 0.1f}, {4.0f, 0.12f, 1.8f},
                     Color::hex(kAwnings[static_cast<std::size_t>(n) % kAwnings.size()]));
    for (float gx = -1.4f; gx <= 1.4f; gx += 0.4f) {
        auto& good = s.add_component<engine::SphereRenderer>();
        // The counter's top is at local 0.5; a ball of radius 0.16 centred at 0.62 sinks 0.04 into
        // it and does not float. Each ball takes two draws, depth and then colour, so changing
        // their number alters everything drawn later.
        good.center = {gx, 0.62f, 0.2f + random.range(-0.2f, 0.2f)};
        good.radius = 0.16f;
        good.color = Color::hex(kGoods[static_cast<std::size_t>(random.range(0, 4))]);
    }
}

// Stalls at night under strings of lanterns, dark houses with warm windows
// behind the lane that runs past them, scooters and a tuk-tuk going by.
void build_night_market(World& world, const StageSpan& stage, unsigned seed) {
    const scenery::Reach at = scenery::reach_of(stage);
    engine::Random random(seed);

    int n = 0;
    for (float x = at.to - 2; x > at.from; x -= kStallEvery)
        stall(world, x, at.back - 0.9f, n++, random);

    // Lantern strings over the back of the fight, a short one per stall.
    for (float x = at.to - 2; x > at.from; x -= kStallEvery) {
        // The same start and step as the stalls, so each string is centred on its stall in x, and
        // 1.3 in front of it in z.
        engine::GameObject& string =
            scenery::prop_box(world, "Lantern String", {x, 3.3f, at.back + 0.4f},
                              {kStallEvery, 0.03f, 0.03f}, Color::hex(0x1a1a1a));
        for (int i = 0; i < 3; ++i) {
            auto& lantern = string.add_component<engine::SphereRenderer>();
            lantern.center = {-1.6f + 1.6f * static_cast<float>(i), -0.3f, 0};
            lantern.radius = 0.22f;
            // `n` is now the total number of stalls and no longer changes, so every string has the
            // same pattern: with 6 stalls the indices are 0, 1, 0. The 2 must match the size of
            // kLanterns.
            lantern.color = Color::hex(kLanterns[static_cast<std::size_t>(i + n) % 2]);
        }
    }

    const float lane = at.back - 4.5f;
    // The lane is 4 deep, from 2.5 to 6.5 behind at.back, which leaves it between the stalls and
    // the house fronts at 8.
    scenery::flat_ground(world, "Back Lane", {at.middle, -0.03f, lane}, {at.length, 4.0f},
                         Color::hex(0x2a2a30));
    const float houses = at.back - 8.0f;
    // The loop head has no step because each house advances x by its own width. The last one may
    // reach past at.to.
    for (float x = at.from; x < at.to;) {
        const float width = random.range(5.0f, 8.0f);
        // The wall is 0.4 narrower than its slot, which leaves a dark gap between neighbours.
        scenery::facade(world, {x + width / 2, 0, houses},
                        {width - 0.4f, random.range(6.0f, 12.0f)}, Color::hex(0x1f2233),
                        Color::hex(0xffcf6b), 1.4f);
        x += width;
    }

    // Two scooters and, last, the tuk-tuk. The scooters take their colours from the first two
    // awnings.
    for (int i = 0; i < 3; ++i) {
        const bool tuk_tuk = i == 2;
        scenery::VehicleLook look =
            tuk_tuk ? scenery::VehicleLook{{1.3f, 0.8f, 2.4f},
                                           Color::hex(0x27ae60),
                                           {1.2f, 0.9f, 1.4f},
                                           Color::hex(0xf1c40f),
                                           true}
                    : scenery::VehicleLook{{0.5f, 0.5f, 1.6f},
                                           Color::hex(kAwnings[static_cast<std::size_t>(i)]),
                                           {0.45f, 0.8f, 0.4f},
                                           Color::hex(0x2b2b2b),
                                           true};
        // Even and odd vehicles keep to opposite sides of the lane and, through the waypoint order
        // below, drive opposite ways. The first scooter and the tuk-tuk share a side, kept apart
        // at the start by a head start of two thirds of the length.
        const float z = lane + (i % 2 == 0 ? 0.9f : -0.9f);
        const Vec3 a{at.to, 0, z}, b{at.from, 0, z};
        scenery::moving_vehicle(world, tuk_tuk ? "Tuk-tuk" : "Scooter", look,
                                i % 2 == 0 ? std::vector<Vec3>{a, b} : std::vector<Vec3>{b, a},
                                random.range(4.0f, 7.0f), true,
                                at.length * static_cast<float>(i) / 3.0f);
    }
}

}  // namespace

const SceneryTheme kNightMarketTheme{
    "night_market",
    {Color::hex(0x735a50), Color::hex(0x664f46), 1.0f, Color::hex(0x3a2f35), false,
     Color::hex(0x070b1f), Color::hex(0x23204a), Color::hex(0xb4c2ff), 0.85f, 0.65f},
    &build_night_market};

}  // namespace content
