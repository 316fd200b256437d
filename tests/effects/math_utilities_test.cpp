// The easing helpers and the facing sign, as tables.
#include "effects/math_utilities.h"

#include <gtest/gtest.h>

#include "combat/units/direction.h"

namespace {

using kravok::MathUtilities;

// Pure functions are checked against fixed numbers, with no world or engine behind them. The
// easing helpers share one signature, so a single table runs them through their ends, their middle
// and factors outside 0 to 1. The second test pins the integer value of each direction and the
// sign derived from it.
TEST(MathUtilities, EaseBetweenStartAndEnd) {
    struct Case {
        float (*fn)(float, float, float);
        const char* name;
        float start, end, value, expected;
    } cases[] = {
        {MathUtilities::Sinerp, "Sinerp", 0, 1, 0, 0},
        {MathUtilities::Sinerp, "Sinerp", 0, 1, 1, 1},
        {MathUtilities::Sinerp, "Sinerp", 0, 1, 0.5f, 0.70711f},  // ease-out: ahead of linear
        {MathUtilities::Sinerp, "Sinerp", 8, 0, 0.5f, 2.34315f},
        {MathUtilities::Sinerp, "Sinerp", 0, 1, -0.5f, 0},  // the factor is clamped
        {MathUtilities::Coserp, "Coserp", 0, 1, 0, 0},
        {MathUtilities::Coserp, "Coserp", 0, 1, 1, 1},
        {MathUtilities::Coserp, "Coserp", 0, 1, 0.5f, 0.29289f},  // ease-in: behind linear
        {MathUtilities::Coserp, "Coserp", 15, 35, 0.5f, 20.85786f},
        {MathUtilities::Coserp, "Coserp", 0, 1, 3, 1},  // 1 - cos(1.5 pi) = 1
        {MathUtilities::CoSinLerp, "CoSinLerp", 0, 1, 0, 0},
        {MathUtilities::CoSinLerp, "CoSinLerp", 0, 1, 1, 1},
        {MathUtilities::CoSinLerp, "CoSinLerp", 0, 1, 0.5f, 0.5f},
        {MathUtilities::CoSinLerp, "CoSinLerp", 0, 1, 0.25f, 0.15625f},
        {MathUtilities::CoSinLerp, "CoSinLerp", 2, 4, 0.75f, 3.6875f},
        {MathUtilities::CoSinLerp, "CoSinLerp", 0, 1, -1, 1},  // 1 * 5 = 5, clamped to 1
    };
    // The ranges that run downwards or do not start at 0 show the scaling: Sinerp from 8 to 0 at
    // 0.5 is 8 - 8 x 0.70711 = 2.34315. CoSinLerp follows t x t x (3 - 2t), so 0.25 gives 0.0625 x
    // 2.5 = 0.15625.
    for (const Case& c : cases) {
        EXPECT_NEAR(c.fn(c.start, c.end, c.value), c.expected, 1e-4f)
            << c.name << "(" << c.start << ", " << c.end << ", " << c.value << ")";
    }
}

// Opposite directions differ only in sign, and Right is the negative one, so code that multiplies
// by these numbers depends on them. A facing of 0 must still give 1, because a sign of 0 would
// wipe out whatever it is multiplied with.
TEST(Direction, NumbersAndFacingSigns) {
    using kravok::DIRECTION;
    EXPECT_EQ(kravok::to_int(DIRECTION::Right), -1);
    EXPECT_EQ(kravok::to_int(DIRECTION::Left), 1);
    EXPECT_EQ(kravok::to_int(DIRECTION::Up), 2);
    EXPECT_EQ(kravok::to_int(DIRECTION::Down), -2);
    EXPECT_EQ(kravok::facing_sign(DIRECTION::Right), -1);
    EXPECT_EQ(kravok::facing_sign(DIRECTION::Left), 1);
    EXPECT_EQ(kravok::facing_sign(DIRECTION{0}), 1);  // no facing yet
}

}  // namespace
