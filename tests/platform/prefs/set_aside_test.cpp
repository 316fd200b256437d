/*
 * Moves a preferences file aside under a name stamped with the time, then checks where its bytes
 * ended up. Each test works in its own temporary folder and passes the fixed kWhen, so the
 * expected names can be spelled out in full. Success is a non-empty returned path; failure is an
 * empty one with the reason in error.
 */
#include "platform/prefs/internal/set_aside.h"

#include <gtest/gtest.h>

#include "platform/prefs/temp_folder.h"

namespace {

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

// 2024-02-29 13:05:09 UTC
const auto kWhen = std::chrono::system_clock::from_time_t(1709211909);

TEST(SetAside, NamesCarryTheTimeAndNeverReplaceAnEarlierOne) {
    TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    std::string error;
    write_file(file, "first");
    EXPECT_EQ(engine::set_aside(file, error, kWhen),
              folder / "preferences.damaged-20240229-130509.sqlite");
    // The same kWhen gives the same stamp, 20240229-130509, so this second file must take the "-2"
    // name.
    write_file(file, "second");
    EXPECT_EQ(engine::set_aside(file, error, kWhen),
              folder / "preferences.damaged-20240229-130509-2.sqlite");
    EXPECT_EQ(read_file(folder / "preferences.damaged-20240229-130509.sqlite"), "first");
    EXPECT_EQ(read_file(folder / "preferences.damaged-20240229-130509-2.sqlite"), "second");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SetAside, JournalFilesTravelWithTheirFile) {
    TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    write_file(file, "db");
    write_file(folder / "preferences.sqlite-wal", "wal");
    write_file(folder / "preferences.sqlite-shm", "shm");
    std::string error;
    auto aside = engine::set_aside(file, error, kWhen);
    ASSERT_FALSE(aside.empty()) << error;
    // The suffix follows the whole new name, ".sqlite-wal", which is where SQLite looks for a
    // database's journal.
    EXPECT_EQ(read_file(aside.string() + "-wal"), "wal");
    EXPECT_EQ(read_file(aside.string() + "-shm"), "shm");
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite-wal"));
}

TEST(SetAside, AFileThatIsNotThereMovesNothing) {
    TempFolder folder;
    // Only the journal exists here, and it must stay put.
    write_file(folder / "preferences.sqlite-wal", "orphan journal");
    std::string error;
    EXPECT_TRUE(engine::set_aside(folder / "preferences.sqlite", error, kWhen).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(folder / "preferences.sqlite-wal"), "orphan journal");
}

}  // namespace
