#include "boot/first_run_defaults.h"

#include <gtest/gtest.h>

#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

TEST(FirstRunDefaults, WritesOnlyAbsentKeysAndNeverAKeyOfAnotherKind) {
    engine::PreferencesStore prefs;
    prefs.set_int(pref::total_coins, 0);
    // Written by some other hand with another kind: kept as it is.
    prefs.set_string(pref::tut, "5");
    EXPECT_EQ(kravok::write_first_run_defaults(prefs, {}), 23);
    EXPECT_EQ(prefs.get_int(pref::total_coins), 0);
    EXPECT_EQ(prefs.get_string(pref::tut), "5");
    EXPECT_EQ(kravok::write_first_run_defaults(prefs, {999999, true}), 0);
    EXPECT_EQ(prefs.get_int(pref::yes_no_rate_us), -1);
}

// A first run writes some twenty keys; each commit syncs the file, which
// the boot would wait for one by one.
TEST(FirstRunDefaults, AFirstRunCommitsOnceAndALaterRunNotAtAll) {
    testing_support::TempFolder folder;
    {
        engine::PreferencesStore prefs({.folder = folder.path()});
        ASSERT_TRUE(prefs.persistent());
        const int before = prefs.commits_since_checkpoint();
        EXPECT_EQ(kravok::write_first_run_defaults(prefs, {}), 25);
        EXPECT_EQ(prefs.commits_since_checkpoint(), before + 1);
    }
    engine::PreferencesStore reopened({.folder = folder.path()});
    EXPECT_EQ(reopened.get_int(pref::medic_pack_count), 3);
    const int before = reopened.commits_since_checkpoint();
    EXPECT_EQ(kravok::write_first_run_defaults(reopened, {}), 0);
    EXPECT_EQ(reopened.commits_since_checkpoint(), before);
}

}  // namespace
