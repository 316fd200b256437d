// Opening the store when something else was there first: a journal whose
// file is gone, another copy of the game starting at the same moment, or
// one that keeps the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"

namespace {

using engine::LogLevel;
using engine::PreferencesOptions;
using engine::PreferencesStore;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

// The journal of a live store holds every commit since it was last folded
// in; a copy of it is what a crash during the first run can leave behind.
std::string journal_of_a_store_with_coins(const TempFolder& scratch) {
    PreferencesStore store(PreferencesOptions{scratch.path()});
    store.set_int("total_coins", 5000);
    return read_file(scratch / "preferences.sqlite-wal");
}

TEST(OrphanJournal, IsKeptAsideAndAFreshStoreStarts) {
    TempFolder scratch;
    const std::string journal = journal_of_a_store_with_coins(scratch);
    ASSERT_FALSE(journal.empty());
    TempFolder folder;
    write_file(folder / "preferences.sqlite-wal", journal);

    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path()});
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::Error, "had no file beside it"), 1);

    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        if (e.path().filename().string().starts_with("preferences.damaged-"))
            kept.push_back(e.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].string().ends_with(".sqlite-wal")) << kept[0];
    EXPECT_TRUE(read_file(kept[0]) == journal) << "the kept journal differs from the original";
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_NE(store.notices()[0].find("kept as preferences.damaged-"), std::string::npos)
        << store.notices()[0];
}

// Two copies started on one new folder both save: neither is left on an
// in-memory store because the other was setting the file up.
TEST(TwoCopies, StartedTogetherOnANewFolderBothSave) {
    constexpr int kRounds = 25;
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
        TempFolder folder;
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = fork();
            ASSERT_GE(copies[copy], 0);
            if (copies[copy] == 0) {
                close(go[1]);
                char start;
                if (read(go[0], &start, 1) != 1) _exit(2);
                engine::set_log_print_level(LogLevel::Error);
                bool saved = false;
                {
                    PreferencesStore store(PreferencesOptions{folder.path()});
                    saved = store.persistent();
                    store.set_int("copy_" + std::to_string(copy), 1);
                }
                _exit(saved ? 0 : 1);
            }
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "go", 2), 2);  // both start at once
        close(go[1]);
        for (pid_t pid : copies) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
        PreferencesStore store(PreferencesOptions{folder.path()});
        EXPECT_EQ(store.get_int("copy_0") + store.get_int("copy_1"), 2) << "round " << round;
    }
    EXPECT_EQ(failed, 0);
}

TEST(TwoCopies, AFileHeldPastThePatienceIsSaidInOneLineAndToThePlayer) {
    TempFolder folder;
    { PreferencesStore first(PreferencesOptions{folder.path()}); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite").c_str(), &other), SQLITE_OK);
    // A program that keeps the file to itself, readers and all.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    engine::LogCapture log;
    PreferencesOptions options{folder.path()};
    options.opening_patience_ms = 100;
    PreferencesStore store(options);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::Error, "held by another running copy of the game"), 1);
    EXPECT_EQ(log.records().size(), 1u);
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_EQ(store.notices()[0],
              "Your progress cannot be saved: another copy of the game is using it.");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace
