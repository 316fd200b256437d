#include "boot/first_run_defaults.h"

#include <gtest/gtest.h>

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

TEST(FirstRunDefaults, WritesOnlyAbsentKeysAndNeverAKeyOfAnotherKind) {
    engine::PreferencesStore prefs;
    prefs.set_int(pref::total_coins, 0);
    // Written by some other hand with another kind: kept as it is.
    prefs.set_string(pref::tut, "5");
    EXPECT_EQ(kravok::write_first_run_defaults(prefs, {}), 22);
    EXPECT_EQ(prefs.get_int(pref::total_coins), 0);
    EXPECT_EQ(prefs.get_string(pref::tut), "5");
    EXPECT_EQ(kravok::write_first_run_defaults(prefs, {999999, true}), 0);
    EXPECT_EQ(prefs.get_int(pref::yes_no_rate_us), -1);
}

}  // namespace
