// The preferences store: values of every kind survive closing and reopening,
// keys are data and never SQL, and reads give the reader's default.
#include "platform/prefs/preferences_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

#include "platform/core/log.h"
#include "platform/prefs/temp_folder.h"

namespace {

using engine::PreferencesOptions;
using engine::PreferencesStore;
using engine::PrefKind;
using engine::PrefValue;
using testing_support::TempFolder;

// The returned store is built directly in the caller's variable, so no second store opens or
// closes the file on the way.
PreferencesStore open_in(const TempFolder& folder) {
    return PreferencesStore(PreferencesOptions{folder.path()});
}

// Picks the setter by the kind the variant holds. `saved` starts false, so a value that matches no
// branch fails the check. The store must be persistent, since an in-memory one returns false from
// its setters even though it holds the value.
void put(PreferencesStore& store, const std::string& key, const PrefValue& v) {
    bool saved = false;
    if (auto* i = std::get_if<std::int32_t>(&v)) saved = store.set_int(key, *i);
    if (auto* f = std::get_if<float>(&v)) saved = store.set_float(key, *f);
    if (auto* s = std::get_if<std::string>(&v)) saved = store.set_string(key, *s);
    EXPECT_TRUE(saved) << key;
}

// Presence and kind are checked before the value, because a getter answers an absent key or
// another kind with its default: a lost "int_zero" would still read as 0. A failed ASSERT leaves
// only this helper, so the caller's loop goes on to the next entry.
void expect_holds(const PreferencesStore& store, const std::string& key, const PrefValue& v) {
    ASSERT_TRUE(store.has_key(key)) << key;
    ASSERT_EQ(store.kind(key), engine::kind_of(v)) << key;
    if (auto* i = std::get_if<std::int32_t>(&v)) {
        EXPECT_EQ(store.get_int(key), *i) << key;
    }
    if (auto* s = std::get_if<std::string>(&v)) {
        EXPECT_EQ(store.get_string(key), *s) << key;
    }
    if (auto* f = std::get_if<float>(&v)) {
        float got = store.get_float(key);
        // NaN is unequal even to itself, so it is enough that a NaN comes back; its bits are not
        // compared.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got)) << key;
        } else {
            // Comparing bytes tells -0.0f from 0.0f, which == calls equal, and accepts no rounding
            // in values such as 1.0f / 3.0f.
            EXPECT_EQ(std::memcmp(&got, f, sizeof got), 0) << key << ": " << got << " != " << *f;
        }
    }
}

struct Entry {
    std::string key;
    PrefValue value;
};

// The edge values of each kind: both ends of the integer range, signed zero, the smallest
// denormal, infinity, NaN, and text that is empty, long or not ASCII. The keys must stay distinct,
// because the reopened store's size is compared with the length of this list. "string_with_nul"
// gives its length of 3 so that the bytes after the NUL are kept; a NUL is allowed in a value,
// though not in a key.
const std::vector<Entry>& entries_of_every_kind() {
    static const std::vector<Entry> entries = {
        {"total_coins", std::int32_t{10}},
        {"int_min", std::numeric_limits<std::int32_t>::min()},
        {"int_max", std::numeric_limits<std::int32_t>::max()},
        {"int_zero", std::int32_t{0}},
        {"sen_value", 0.5f},
        {"float_third", 1.0f / 3.0f},
        {"float_negative_zero", -0.0f},
        {"float_tiny", std::numeric_limits<float>::denorm_min()},
        {"float_max", std::numeric_limits<float>::max()},
        {"float_infinity", -std::numeric_limits<float>::infinity()},
        {"float_nan", std::numeric_limits<float>::quiet_NaN()},
        {"which_country", std::string("Pakistan")},
        {"string_empty", std::string()},
        {"string_unicode", std::string("K\xc3\xa4mpfer \xe2\x9c\x8a")},
        {"string_with_nul", std::string("a\0b", 3)},
        {"string_long", std::string(200000, 'x')},
        {"", std::int32_t{7}},  // an empty key is a key like any other
    };
    return entries;
}

TEST(PreferencesStore, EveryKindSurvivesClosingAndReopening) {
    TempFolder folder;
    {
        PreferencesStore store = open_in(folder);
        ASSERT_TRUE(store.persistent());
        for (const Entry& e : entries_of_every_kind()) put(store, e.key, e.value);
        // Reading back before closing separates a fault in setting a value from one in saving or
        // loading it.
        for (const Entry& e : entries_of_every_kind()) expect_holds(store, e.key, e.value);
    }
    PreferencesStore reopened = open_in(folder);
    // Catches entries that loading adds, which the loop over the known keys would miss.
    EXPECT_EQ(reopened.size(), entries_of_every_kind().size());
    for (const Entry& e : entries_of_every_kind()) expect_holds(reopened, e.key, e.value);
}

TEST(PreferencesStore, AbsentKeysAndOtherKindsGiveTheReadersDefault) {
    PreferencesStore store;
    EXPECT_FALSE(store.has_key("total_coins"));
    EXPECT_EQ(store.get_int("total_coins"), 0);
    EXPECT_EQ(store.get_int("total_coins", -1), -1);
    EXPECT_EQ(store.get_float("sound_value"), 0.0f);
    EXPECT_EQ(store.get_string("Music"), "");
    EXPECT_EQ(store.get_string("Music", "no"), "no");

    store.set_string("Music", "yes");
    EXPECT_TRUE(store.has_key("Music"));
    EXPECT_EQ(store.get_int("Music", 5), 5);
    EXPECT_EQ(store.get_float("Music", 2.5f), 2.5f);
    // A later write of another kind replaces the entry, kind and all.
    store.set_int("Music", 1);
    EXPECT_EQ(store.get_int("Music"), 1);
    // The earlier "yes" must not linger beside the number, so a string reader gets its default.
    EXPECT_EQ(store.get_string("Music", "gone"), "gone");
}

// Each text is used as key and as value, so it would do harm if either were pasted into a
// statement. "total_coins" is the witness: a DROP or DELETE that ran would take it along.
TEST(PreferencesStore, KeysAndValuesOfQuotesAndSqlAreStoredAsText) {
    const std::vector<std::string> hostile = {
        "'); DROP TABLE prefs; --",
        "\" OR \"1\"=\"1",
        "x' OR '1'='1",
        "key'; DELETE FROM prefs WHERE '1'='1",
        "%_*?[]\\",
        "?1 ?2 ?3 :name @name $name",
        "line\nbreak\ttab",
    };
    TempFolder folder;
    {
        PreferencesStore store = open_in(folder);
        store.set_int("total_coins", 10);
        for (const std::string& k : hostile) {
            EXPECT_TRUE(store.set_string(k, k));
        }
    }
    PreferencesStore reopened = open_in(folder);
    EXPECT_EQ(reopened.get_int("total_coins"), 10);
    // Seven texts and the witness make 8 entries; fewer would mean that two keys were merged or
    // one was lost.
    EXPECT_EQ(reopened.size(), hostile.size() + 1);
    for (const std::string& k : hostile) EXPECT_EQ(reopened.get_string(k), k);
}

TEST(PreferencesStore, AKeyWithANulCharacterIsRefused) {
    engine::LogCapture log;
    PreferencesStore store;
    // The length of 3 is needed, because a view made from the bare literal would end at the NUL
    // and name the key "a".
    EXPECT_FALSE(store.set_int(std::string_view("a\0b", 3), 1));
    EXPECT_FALSE(store.has_key(std::string_view("a\0b", 3)));
    // The key must be refused whole, not cut at the NUL and stored under "a".
    EXPECT_FALSE(store.has_key("a"));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "NUL"), 1);
}

TEST(PreferencesStore, WritingTheValueAKeyHoldsCostsNoCommit) {
    TempFolder folder;
    PreferencesStore store = open_in(folder);
    store.set_int("tut", 0);
    store.set_float("sen_value", -0.0f);
    // Taken after the first two writes, so the checks below count only what follows them.
    int commits = store.commits_since_checkpoint();
    // True here means that the value is saved, not that something was written.
    EXPECT_TRUE(store.set_int("tut", 0));
    EXPECT_TRUE(store.set_float("sen_value", -0.0f));
    EXPECT_EQ(store.commits_since_checkpoint(), commits);
    // 0 and -0 are different values to a reader that looks at the sign.
    store.set_float("sen_value", 0.0f);
    EXPECT_EQ(store.commits_since_checkpoint(), commits + 1);
    // So is a change of kind with an equal-looking value.
    store.set_float("tut", 0.0f);
    // "tut" held the integer 0 and now holds the float 0.0f, which makes the second commit past
    // the starting count.
    EXPECT_EQ(store.commits_since_checkpoint(), commits + 2);
}

TEST(PreferencesStore, AnInMemoryStoreWorksButSaysItSavesNothing) {
    PreferencesStore store;
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.file().empty());
    // The setter returns false because nothing reaches a disk, yet the value can be read for as
    // long as the store lives.
    EXPECT_FALSE(store.set_int("total_coins", 3));
    EXPECT_EQ(store.get_int("total_coins"), 3);
    EXPECT_TRUE(store.checkpoint());
}

TEST(PreferencesStore, AFolderThatCannotBeMadeGivesOneErrorAndAnInMemoryStore) {
    TempFolder folder;
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user has.
    testing_support::write_file(folder / "plain-file", "not a folder");
    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder / "plain-file" / "kravok"});
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "in-memory store"), 1);
    // No other message of any level may come with the error.
    EXPECT_EQ(log.records().size(), 1u);
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_TRUE(
        store.notices()[0].starts_with("Your progress cannot be saved: its folder cannot be made"))
        << store.notices()[0];
    // The store must stay usable for the session after the failed opening.
    store.set_int("total_coins", 99);
    EXPECT_EQ(store.get_int("total_coins"), 99);
}

TEST(PreferencesStore, TheFolderIsMadeWhenMissing) {
    TempFolder folder;
    {
        PreferencesStore store(PreferencesOptions{folder / "a" / "b" / "kravok"});
        ASSERT_TRUE(store.persistent());
        store.set_int("levels_unlocked", 4);
        EXPECT_EQ(store.file(), folder / "a" / "b" / "kravok" / "preferences.sqlite");
    }
    PreferencesStore again(PreferencesOptions{folder / "a" / "b" / "kravok"});
    EXPECT_EQ(again.get_int("levels_unlocked"), 4);
}

// A full disk, played by a size limit: the refused value is kept for the
// session, said once, and saved by the next write that fits.
TEST(PreferencesStore, AWriteTheDiskRefusesIsReportedKeptAndSavedLater) {
    TempFolder folder;
    engine::LogCapture log;
    {
        // The second option limits the size to 64 KiB, so the 256 KiB string below cannot fit
        // while small values still do.
        PreferencesStore store(PreferencesOptions{folder.path(), 64 * 1024});
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.set_int("total_coins", 10));
        const std::string big(256 * 1024, 'b');
        EXPECT_FALSE(store.set_string("which_country", big));
        // The added "c" makes this a new value, so it is a second real attempt and not a repeat of
        // the value already held.
        EXPECT_FALSE(store.set_string("which_country", big + "c"));
        EXPECT_EQ(store.get_string("which_country"), big + "c");
        // Two writes were refused but they share one key, so one entry is waiting, and it holds
        // the later value. The log line and the notice also appear once, not once per attempt.
        EXPECT_EQ(store.unsaved_count(), 1u);
        EXPECT_EQ(log.count(engine::LogLevel::Error, "cannot save 'which_country'"), 1);
        ASSERT_EQ(store.notices().size(), 1u);
        EXPECT_EQ(store.notices()[0], "Your progress cannot be saved: disk full.");

        // The short value takes the place of the waiting one under the same key, so nothing too
        // large is left to save and the count drops to 0.
        EXPECT_TRUE(store.set_string("which_country", "Chile"));
        EXPECT_EQ(store.unsaved_count(), 0u);
        EXPECT_EQ(log.count(engine::LogLevel::Info, "works again"), 1);
        EXPECT_TRUE(store.set_int("total_coins", 11));
    }
    PreferencesStore reopened = open_in(folder);
    EXPECT_EQ(reopened.get_string("which_country"), "Chile");
    EXPECT_EQ(reopened.get_int("total_coins"), 11);
}

TEST(PreferencesStore, TheJournalIsFoldedInOnRequestAndOnClosing) {
    TempFolder folder;
    {
        PreferencesStore store = open_in(folder);
        for (int i = 0; i < 20; ++i) store.set_int("level_start_count", i);
        // Each value differs from the one before, so none is skipped as unchanged and 20 writes
        // make 20 commits.
        EXPECT_EQ(store.commits_since_checkpoint(), 20);
        EXPECT_TRUE(store.checkpoint());
        EXPECT_EQ(store.commits_since_checkpoint(), 0);
        // Leaves one commit in the journal, so that closing has something to fold in.
        store.set_int("level_start_count", 100);
    }
    // Closing folded the last write in and removed the journal.
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite-wal"));
    EXPECT_EQ(open_in(folder).get_int("level_start_count"), 100);
}

}  // namespace
