// Notices for the player: one per cause a run, up for a while once shown.
#include "platform/core/notices.h"

#include <gtest/gtest.h>

namespace {

using engine::Notices;

TEST(Notices, EachCauseIsToldOnce) {
    Notices notices;
    EXPECT_TRUE(notices.post("prefs.write", "Your progress cannot be saved: disk full."));
    EXPECT_FALSE(notices.post("prefs.write", "Your progress cannot be saved: disk I/O error."));
    EXPECT_TRUE(notices.post("prefs.damaged", "Your saved game was damaged ..."));
    EXPECT_EQ(notices.posted().size(), 2u);
    EXPECT_EQ(notices.showing(0).size(), 2u);
}

TEST(Notices, StayUpForTheirTimeFromTheirFirstShowing) {
    Notices notices;
    notices.post("a", "first");
    EXPECT_EQ(notices.showing(100).size(), 1u);  // shown from t = 100
    notices.post("b", "second");
    EXPECT_EQ(notices.showing(105).size(), 2u);  // the second from t = 105
    auto left = notices.showing(100 + Notices::kShowSeconds);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, "second");
    EXPECT_TRUE(notices.showing(105 + Notices::kShowSeconds).empty());
    EXPECT_EQ(notices.posted().size(), 2u);  // still on record
}

// A notice of a kind the player asks for again and again (a screenshot)
// takes the place of the last one still up, its time anew; each is on
// record, and the once-a-cause notices stay beside it.
TEST(Notices, TheNewestOfAKindTakesThePlaceOfTheOneShowing) {
    Notices notices;
    notices.post("prefs.write", "Your progress cannot be saved: disk full.");
    notices.post_newest("screenshot", "Screenshot saved: a.png");
    EXPECT_EQ(notices.showing(100).size(), 2u);
    notices.post_newest("screenshot", "Screenshot saved: b.png");
    auto shown = notices.showing(104);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Screenshot saved: b.png");
    shown = notices.showing(100 + Notices::kShowSeconds);
    ASSERT_EQ(shown.size(), 1u) << "the newest keeps its own time";
    EXPECT_EQ(shown[0].text, "Screenshot saved: b.png");
    EXPECT_TRUE(notices.showing(104 + Notices::kShowSeconds).empty());
    // Gone, the next of the kind shows on its own.
    notices.post_newest("screenshot", "Screenshot saved: c.png");
    EXPECT_EQ(notices.showing(200).size(), 1u);
    EXPECT_EQ(notices.posted().size(), 4u);
}

}  // namespace
