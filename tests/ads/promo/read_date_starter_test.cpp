/*
 * Checks the release gate that also looks at the player's country. The component reads the date,
 * the stored country and the stored release flag when it wakes, then leaves its answer in the
 * static dev_release and in the dev_rel preference. Inputs must therefore be in place before the
 * object becomes active.
 */
#include "ads/promo/read_date_starter.h"

#include <gtest/gtest.h>

#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::read_date_starter;
namespace pref = kravok::pref;

TEST(ReadDateStarter, AReleasedAppInPakistanStaysClosedUnlessTheCountryIsIgnored) {
    struct Case {
        engine::UtcDate today;
        const char* country;
        bool ignore;
        bool released;
        int dev_rel;
    };
    // Release date 28 May 2016.
    const Case cases[] = {
        {{2016, 5, 28}, "Chile", false, true, 1},
        {{2016, 5, 28}, "Pakistan", false, false, 0},
        {{2016, 5, 28}, "Pakistan", true, true, 1},
        {{2016, 5, 27}, "Chile", false, false, 0},
        {{2016, 5, 27}, "Pakistan", true, false, 0},
        {{2020, 1, 1}, "", false, true, 1},  // no country yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.ignore ? " ignored " : " ") +
                     std::to_string(c.today.day));
        testing_support::ProgressWorld pw({.today = c.today});
        pw.prefs().set_string(pref::which_country, c.country);
        bool ignore = c.ignore;
        auto& object = pw.world().create_object("starter");
        // Adding the component to an active object would run the check at once, before
        // ignore_country could be set.
        object.set_active(false);
        object.add_component<read_date_starter>().ignore_country = &ignore;
        object.set_active(true);  // checks when it wakes
        EXPECT_EQ(read_date_starter::dev_release, c.released);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(pw.prefs().get_int(pref::dev_rel, -1), c.dev_rel);
    }
}

TEST(ReadDateStarter, AStoredReleaseOpensAtOnce) {
    // The date lies before the release and the country is the blocked one, so the stored flag
    // alone can open the gate.
    testing_support::ProgressWorld pw({.today = {2001, 1, 1}});
    pw.prefs().set_int(pref::dev_rel, 1);
    pw.prefs().set_string(pref::which_country, "Pakistan");
    pw.world().create_object("starter").add_component<read_date_starter>();
    EXPECT_TRUE(read_date_starter::dev_release);
}

}  // namespace
