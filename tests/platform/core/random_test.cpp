/*
 * Pins down two promises of engine::Random: equal seeds give equal sequences, and range() stays
 * within its limits, with the upper limit excluded for whole numbers.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.range(0, 1000));
        sb.push_back(b.range(0, 1000));
        sc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(RandomTest, RangesStayInBoundsAndCoverThem) {
    engine::Random r(7);
    bool seen[3] = {};
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(1, 4);  // [1, 4)
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        seen[v - 1] = true;
        float f = r.range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty or reversed range gives its lower bound: range(5, 2) is 5.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
}

}  // namespace
