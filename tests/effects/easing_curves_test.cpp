// The designers' easing curves file: the shipped curves, malformed files
// and names that are not there.
#include "effects/easing_curves.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

// Named curves are looked up through a world, and the parser behind the file format is also fed
// text directly. The lookup tests check that the shipped names give usable curves and that an
// unknown name still gives one. The parser tests check that bad text yields no result and an error
// that points at the problem, and that good text yields a map from name to curve.
TEST(EasingCurves, TheShippedFileHasTheCurvesThePanelsUse) {
    testing_support::TestWorld world;
    for (const char* name : {"ramp", "slide_in", "pop_in", "fade_in"}) {
        SCOPED_TRACE(name);
        const engine::AnimationCurve curve = kravok::easing_curve(world, name);
        EXPECT_GE(curve.keys().size(), 2u);
        // An effect ends on the curve's value at 1, so a curve that stopped short would leave its
        // panel off its final place.
        EXPECT_FLOAT_EQ(curve.evaluate(1), 1);  // every curve arrives
    }
    EXPECT_FLOAT_EQ(kravok::easing_curve(world, "ramp").evaluate(0.5f), 0.5f);
}

TEST(EasingCurves, AnUnknownNameGivesTheRamp) {
    testing_support::TestWorld world;
    // The fallback must be the straight line: 0, 0.5 and 1 come back unchanged.
    const engine::AnimationCurve curve = kravok::easing_curve(world, "wobble");
    EXPECT_FLOAT_EQ(curve.evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.evaluate(1), 1);
}

TEST(EasingCurves, MalformedFilesNameTheFieldAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The second column is only a piece of the expected message, so the wording may change as long
    // as the field, the rule or the file is named. The last text is cut off in the middle, and
    // there the error must carry the file name passed to the parser.
    const Case cases[] = {
        {"[]", "object"},
        {R"({})", "curves"},
        {R"({"curves": [{"keys": [[0, 0]]}]})", "name"},
        {R"({"curves": [{"name": "a"}]})", "keys"},
        {R"({"curves": [{"name": "a", "keys": []}]})", "keys"},
        {R"({"curves": [{"name": "a", "keys": [[0]]}]})", "[time, value]"},
        {R"({"curves": [{"name": "a", "keys": [[0, "x"]]}]})", "[time, value]"},
        {R"({"curves": [{"name": "a", "keys": [[0, 2]]}]})", "0 .. 1"},
        {R"({"curves": [{"name": "a", "keys": [[-1, 0]]}]})", "0 .. 1"},
        {R"({"curves": [{"name": "a", "keys": [[0, 0]]}, {"name": "a", "keys": [[0, 1]]}]})",
         "twice"},
        {R"({"curves": [)", "ui_easing.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(kravok::parse_easing_curves(c.text, "ui_easing.json", &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(EasingCurves, KeysMayComeInAnyOrder) {
    std::string error;
    // The keys are listed as 1, 0, 0.5. Reading exactly 0.1 at time 0.5 works only if they are put
    // in time order first.
    auto curves = kravok::parse_easing_curves(
        R"({"curves": [{"name": "late", "keys": [[1, 1], [0, 0], [0.5, 0.1]]}]})", "t", &error);
    ASSERT_TRUE(curves) << error;
    EXPECT_FLOAT_EQ(curves->at("late").evaluate(0.5f), 0.1f);
}

}  // namespace
