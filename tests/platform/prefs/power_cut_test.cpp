// Beyond SIGKILL: a power cut at every single write and sync of a session,
// and a disk that fails at every single one, played by a test VFS (see
// crash_vfs.h). Whatever the store reported as saved is there afterwards,
// a transaction is whole or absent, and the file is never damaged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "crash_vfs.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"

namespace {

using crash_vfs::CrashVfs;
using crash_vfs::Fault;
using crash_vfs::Plan;
using engine::PreferencesOptions;
using engine::PreferencesStore;
using testing_support::TempFolder;

constexpr int kSessionSteps = 8;

// The last value of each kind whose write returned true.
struct Saved {
    int coins = 0;
    int purchase = 0;
};

// Coins on their own, a purchase (two values that must agree) in a
// transaction, and the journal folded in now and then.
void play_session(PreferencesStore& store, Saved& saved) {
    for (int i = 1; i <= kSessionSteps; ++i) {
        if (store.set_int("total_coins", i)) saved.coins = i;
        bool whole = store.transaction([&] {
            store.set_int("purchase_coins", i);
            store.set_string("purchase_item", std::to_string(i));
        });
        if (whole) saved.purchase = i;
        if (i % 3 == 0) store.checkpoint();
    }
}

std::string integrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    std::string out = sqlite3_step(stmt) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                          : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

bool has_set_aside_files(const TempFolder& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Opens the folder as the next start of the game would and checks it
// against what the session was told was saved.
void expect_nothing_lost(const TempFolder& folder, const Saved& saved, const std::string& when) {
    EXPECT_FALSE(has_set_aside_files(folder)) << when << ": the file was found damaged";
    PreferencesStore store(PreferencesOptions{folder.path()});
    ASSERT_TRUE(store.persistent()) << when;
    EXPECT_EQ(integrity(store.file()), "ok") << when;
    EXPECT_GE(store.get_int("total_coins"), saved.coins) << when;
    EXPECT_GE(store.get_int("purchase_coins"), saved.purchase) << when;
    if (store.has_key("purchase_coins") || store.has_key("purchase_item")) {
        EXPECT_EQ(std::to_string(store.get_int("purchase_coins", -1)),
                  store.get_string("purchase_item"))
            << when << ": half a purchase";
    }
}

// The operations of a whole session on a fresh folder, opening and closing
// included.
int operations_of_a_session() {
    TempFolder folder{testing_support::memory_backed_temp()};
    CrashVfs vfs;
    Saved saved;
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        play_session(store, saved);
    }
    return vfs.operations();
}

class PowerCut : public ::testing::TestWithParam<bool> {};

TEST_P(PowerCut, AtAnyWriteOrSyncLosesNothingSavedAndDamagesNothing) {
    const bool first_run = GetParam();
    const int operations = operations_of_a_session();
    ASSERT_GT(operations, 20);
    for (int cut = 1; cut <= operations; ++cut) {
        TempFolder folder{testing_support::memory_backed_temp()};
        if (!first_run) {
            PreferencesStore earlier(PreferencesOptions{folder.path()});
            earlier.set_int("total_coins", 0);
        }
        Saved saved;
        {
            CrashVfs vfs;
            vfs.set_plan(Plan{.power_cut_at = cut});
            PreferencesStore store(PreferencesOptions{folder.path()});
            play_session(store, saved);
        }
        expect_nothing_lost(folder, saved, "power cut at operation " + std::to_string(cut));
    }
}

INSTANTIATE_TEST_SUITE_P(Store, PowerCut, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("FirstRun") : std::string("LaterRun");
                         });

// A write that fails once (an I/O error) is kept and saved later: by the
// end of the session everything is in the file.
TEST(FailingDisk, AnErrorAtAnyOperationIsMadeGoodLater) {
    const int operations = operations_of_a_session();
    for (int fail = 1; fail <= operations; ++fail) {
        const std::string when = "I/O error at operation " + std::to_string(fail);
        TempFolder folder{testing_support::memory_backed_temp()};
        Saved saved;
        {
            CrashVfs vfs;
            vfs.set_plan(Plan{.fail_at = fail, .fault = Fault::IoError});
            PreferencesStore store(PreferencesOptions{folder.path()});
            play_session(store, saved);
            if (!store.persistent()) continue;  // it failed opening: said, nothing to check
        }
        expect_nothing_lost(folder, saved, when);
        PreferencesStore after(PreferencesOptions{folder.path()});
        EXPECT_EQ(after.get_int("total_coins"), kSessionSteps) << when;
        EXPECT_EQ(after.get_int("purchase_coins"), kSessionSteps) << when;
    }
}

// A disk that fills up and stays full: what was saved before stays, what
// came after holds in memory, and the player is told "disk full".
TEST(FailingDisk, AFullDiskKeepsWhatWasSavedAndSaysDiskFull) {
    const int operations = operations_of_a_session();
    for (int fail = 1; fail <= operations; ++fail) {
        const std::string when = "disk full from operation " + std::to_string(fail);
        TempFolder folder{testing_support::memory_backed_temp()};
        Saved saved;
        {
            CrashVfs vfs;
            vfs.set_plan(Plan{.fail_at = fail, .fault = Fault::DiskFull, .keeps_failing = true});
            PreferencesStore store(PreferencesOptions{folder.path()});
            play_session(store, saved);
            EXPECT_EQ(store.get_int("total_coins"), kSessionSteps) << when;
            if (store.persistent() && store.unsaved_count() > 0) {
                ASSERT_FALSE(store.notices().empty()) << when;
                EXPECT_EQ(store.notices().back(), "Your progress cannot be saved: disk full.")
                    << when;
            }
        }
        expect_nothing_lost(folder, saved, when);
    }
}

}  // namespace
