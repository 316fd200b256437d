#include "platform/audio/spatial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PlaceSound, BlendEasesPlacementIn) {
    ListenerPose ear{{0, 0, 0}, Quat::identity()};
    struct Case {
        float blend;
        float angle;
        float attenuation;
    };
    // A source 10 to the right, minimum distance 1.
    const Case cases[] = {
        {0, 0, 1}, {1, 90, 0.1f}, {0.5f, 45, 0.55f}, {-3, 0, 1}, {7, 90, 0.1f}, {NAN, 0, 1},
    };
    for (const Case& c : cases) {
        SoundPlacement p = place_sound(&ear, {10, 0, 0}, c.blend, 1, 500);
        EXPECT_NEAR(p.angle, c.angle, 0.01f) << c.blend;
        EXPECT_NEAR(p.attenuation, c.attenuation, 1e-4f) << c.blend;
    }
}

TEST(PlaceSound, DistanceFalloffStopsAtTheLimits) {
    ListenerPose ear{{0, 0, 0}, Quat::identity()};
    struct Case {
        float distance, min, max, attenuation;
    };
    const Case cases[] = {
        {0, 4, 500, 1},         // at the ear
        {3, 4, 500, 1},         // inside the minimum
        {40, 4, 500, 0.1f},     //
        {1000, 4, 100, 0.04f},  // beyond the maximum: as at the maximum
        {10, 0, 500, 1e-4f},    // a zero minimum is taken as a tiny one
        {10, 20, 5, 1},         // a maximum below the minimum is the minimum
        {10, NAN, NAN, 0.1f},   // broken settings: minimum 1, no maximum
    };
    for (const Case& c : cases) {
        SoundPlacement p = place_sound(&ear, {0, 0, c.distance}, 1, c.min, c.max);
        EXPECT_NEAR(p.attenuation, c.attenuation, 1e-4f)
            << c.distance << " " << c.min << " " << c.max;
    }
}

TEST(PlaceSound, SoundOnTheListenerIsAhead) {
    ListenerPose ear{{3, 4, 5}, Quat::euler(0, 90, 0)};
    SoundPlacement p = place_sound(&ear, {3, 4, 5}, 1, 1, 500);
    EXPECT_FLOAT_EQ(p.angle, 0);
    EXPECT_FLOAT_EQ(p.attenuation, 1);
}

}  // namespace
}  // namespace engine
