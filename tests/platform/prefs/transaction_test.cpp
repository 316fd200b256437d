// Values written in one transaction reach the file together or not at all,
// and the store's memory never disagrees with that.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"

namespace {

using engine::PreferencesOptions;
using engine::PreferencesStore;
using testing_support::TempFolder;

// What the file itself holds under `key`, read the way another program
// would: nullopt when the key is not in it.
std::optional<std::string> stored_text(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

class Transaction : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.sqlite";
};

TEST_F(Transaction, ItsValuesAreReadableAtOnceAndReachTheFileInOneCommit) {
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        store.set_int("total_coins", 100);
        int commits = store.commits_since_checkpoint();
        bool saved = store.transaction([&] {
            EXPECT_TRUE(store.in_transaction());
            EXPECT_FALSE(store.set_int("total_coins", 70));
            EXPECT_EQ(store.get_int("total_coins"), 70);
            store.set_int("air_strike_count", 3);
            store.set_string("character_sel_2", "bought");
            // Nothing is in the file before the transaction ends.
            EXPECT_EQ(stored_text(file, "total_coins"), "100");
            EXPECT_EQ(stored_text(file, "air_strike_count"), std::nullopt);
        });
        EXPECT_TRUE(saved);
        EXPECT_FALSE(store.in_transaction());
        EXPECT_EQ(store.commits_since_checkpoint(), commits + 1);
        EXPECT_EQ(stored_text(file, "total_coins"), "70");
    }
    PreferencesStore reopened(PreferencesOptions{folder.path()});
    EXPECT_EQ(reopened.get_int("total_coins"), 70);
    EXPECT_EQ(reopened.get_int("air_strike_count"), 3);
    EXPECT_EQ(reopened.get_string("character_sel_2"), "bought");
}

TEST_F(Transaction, ANestedOneJoinsTheOuterOne) {
    PreferencesStore store(PreferencesOptions{folder.path()});
    int commits = store.commits_since_checkpoint();
    bool outer = store.transaction([&] {
        store.set_int("total_coins", 5);
        bool inner = store.transaction([&] { store.set_int("levels_unlocked", 2); });
        EXPECT_FALSE(inner);
        EXPECT_TRUE(store.in_transaction());
        EXPECT_EQ(stored_text(file, "levels_unlocked"), std::nullopt);
        store.set_int("medic_pack_count", 1);
    });
    EXPECT_TRUE(outer);
    EXPECT_EQ(store.commits_since_checkpoint(), commits + 1);
    EXPECT_EQ(stored_text(file, "levels_unlocked"), "2");
    EXPECT_EQ(stored_text(file, "medic_pack_count"), "1");
}

TEST_F(Transaction, AnEmptyOneOrOneOfUnchangedValuesCommitsNothing) {
    PreferencesStore store(PreferencesOptions{folder.path()});
    store.set_int("total_coins", 5);
    int commits = store.commits_since_checkpoint();
    EXPECT_TRUE(store.transaction([] {}));
    EXPECT_TRUE(store.transaction([&] { EXPECT_TRUE(store.set_int("total_coins", 5)); }));
    EXPECT_EQ(store.commits_since_checkpoint(), commits);
}

TEST_F(Transaction, OnAnInMemoryStoreItWorksButSaysItSavedNothing) {
    PreferencesStore store;
    EXPECT_FALSE(store.transaction([&] { store.set_int("total_coins", 5); }));
    EXPECT_EQ(store.get_int("total_coins"), 5);
}

TEST_F(Transaction, AnExceptionUndoesItsValuesInMemoryAndLeavesTheFileAlone) {
    PreferencesStore store(PreferencesOptions{folder.path()});
    store.set_int("total_coins", 100);
    EXPECT_THROW(store.transaction([&] {
        store.set_int("total_coins", 40);
        store.set_int("total_coins", 30);  // the value before the transaction is what returns
        store.set_int("air_strike_count", 9);
        throw std::runtime_error("purchase abandoned");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store.in_transaction());
    EXPECT_EQ(store.get_int("total_coins"), 100);
    EXPECT_FALSE(store.has_key("air_strike_count"));
    EXPECT_EQ(stored_text(file, "total_coins"), "100");
    EXPECT_EQ(stored_text(file, "air_strike_count"), std::nullopt);
    // The store goes on as before.
    EXPECT_TRUE(store.set_int("total_coins", 101));
}

// A full disk, played by a size limit: the refused transaction holds in
// memory, waits whole, takes along a later write of one of its keys, and
// never reaches the file in part.
TEST_F(Transaction, ARefusedOneWaitsWholeAndIsSavedWhole) {
    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path(), 64 * 1024});
    ASSERT_TRUE(store.persistent());
    store.set_int("total_coins", 100);
    const std::string big(256 * 1024, 'b');
    EXPECT_FALSE(store.transaction([&] {
        store.set_int("total_coins", 70);
        store.set_string("which_country", big);
    }));
    EXPECT_EQ(store.get_int("total_coins"), 70);
    EXPECT_EQ(store.unsaved_count(), 2u);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "cannot save"), 1);

    // A write of one of its keys cannot go on its own: it would save half.
    EXPECT_FALSE(store.set_int("total_coins", 60));
    EXPECT_EQ(stored_text(file, "total_coins"), "100");
    // A value of its own is saved at once, and the group still waits.
    EXPECT_TRUE(store.set_int("levels_unlocked", 3));
    EXPECT_EQ(store.unsaved_count(), 2u);

    // Once the group fits, it is saved together.
    EXPECT_TRUE(store.set_string("which_country", "Chile"));
    EXPECT_EQ(store.unsaved_count(), 0u);
    EXPECT_EQ(stored_text(file, "total_coins"), "60");
    EXPECT_EQ(stored_text(file, "which_country"), "Chile");
    EXPECT_EQ(log.count(engine::LogLevel::Info, "works again"), 1);
}

// Rewriting a waiting value with the same value inside a transaction still
// ties the transaction to it: the transaction read that value.
TEST_F(Transaction, ThatRewritesAWaitingValueSavesItsGroupWithIt) {
    PreferencesStore store(PreferencesOptions{folder.path(), 64 * 1024});
    const std::string big(256 * 1024, 'b');
    EXPECT_FALSE(store.transaction([&] {
        store.set_int("total_coins", 70);
        store.set_string("which_country", big);
    }));
    EXPECT_FALSE(store.transaction([&] {
        store.set_int("total_coins", 70);
        store.set_int("air_strike_count", 1);
    }));
    EXPECT_EQ(stored_text(file, "air_strike_count"), std::nullopt);
    EXPECT_EQ(store.unsaved_count(), 3u);
}

}  // namespace
