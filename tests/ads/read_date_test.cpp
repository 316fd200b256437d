/*
 * Checks the release gate that goes by date alone. The component compares today's date with its
 * release date as soon as it is added, and the result goes to the static dev_release and to the
 * dev_rel preference. A stored 1 settles the matter for later runs, whereas a stored 0 is worked
 * out afresh.
 */
#include "ads/read_date.h"

#include <gtest/gtest.h>

#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::read_date;
namespace pref = kravok::pref;

TEST(ReadDate, TheGateOpensOnTheReleaseDayAndStaysOpen) {
    struct Case {
        engine::UtcDate today;
        int stored_dev_rel;  // -1: absent
        bool released;
        int dev_rel_after;
    };
    // Release date 28 May 2016, as the component is made.
    const Case cases[] = {
        {{2016, 5, 28}, -1, true, 1},   // the day itself counts
        {{2016, 5, 27}, -1, false, 0},  // the day before
        {{2016, 4, 30}, -1, false, 0},  // a later day of an earlier month
        {{2015, 12, 31}, -1, false, 0}, {{2016, 6, 1}, -1, true, 1}, {{2017, 1, 1}, -1, true, 1},
        {{2016, 5, 27}, 1, true, 1},  // once released, released for good
        {{2016, 5, 27}, 0, false, 0},   {{2016, 5, 28}, 0, true, 1},
    };
    // Each case gets its own world, so a flag stored by one can't open the gate for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
                     std::to_string(c.today.day) + " stored " + std::to_string(c.stored_dev_rel));
        testing_support::ProgressWorld pw({.today = c.today});
        if (c.stored_dev_rel >= 0) pw.prefs().set_int(pref::dev_rel, c.stored_dev_rel);
        // The static outlives each world. Starting it at the opposite of the expected value means
        // a component that never wrote it would fail.
        read_date::dev_release = !c.released;
        pw.world().create_object("date_checker").add_component<read_date>();  // checks when made
        EXPECT_EQ(read_date::dev_release, c.released);
        EXPECT_EQ(pw.prefs().get_int(pref::dev_rel, -1), c.dev_rel_after);
    }
}

TEST(ReadDate, RecordsTodaysDate) {
    // A leap day shows that 29 February passes through the three date fields unchanged.
    testing_support::ProgressWorld pw({.today = {2024, 2, 29}});
    auto& gate = pw.world().create_object("date_checker").add_component<read_date>();
    EXPECT_EQ(gate.year, 2024);
    EXPECT_EQ(gate.month, 2);
    EXPECT_EQ(gate.date, 29);
}

}  // namespace
