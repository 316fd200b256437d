// Files the store cannot use are never lost: a damaged one is moved aside
// and a fresh store starts; one that cannot be written is read and left
// alone; entries of an unknown shape stay in the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>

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

// Runs SQL on a file of our own making, the way another program might.
void sql(const std::filesystem::path& file, const std::string& statements) {
    // A failed ASSERT here returns from this helper only; the calling test runs on with the
    // failure recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    // Copied because SQLite owns the error text and it is freed on the next line. The result is
    // checked only after closing, since a failing ASSERT returns at once and would leave the
    // connection open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Counts the rows straight from the table, including those the store skips. If there is no
// readable prefs table, the statement stays null, stepping it gives no row, and the answer is -1.
int row_count(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
    int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

// A real store with enough entries to fill several pages.
std::string a_real_store(const TempFolder& scratch) {
    {
        // The inner block closes the store before its file is read, so the bytes are those of a
        // finished file.
        PreferencesStore store(PreferencesOptions{scratch.path()});
        // The values alone make 400 * 40 = 16000 bytes, so the range from 8192 to 12287 that
        // PageOverwritten fills lies inside the file.
        for (int i = 0; i < 400; ++i)
            store.set_string("key_" + std::to_string(i), std::string(40, 'v'));
    }
    return read_file(scratch / "preferences.sqlite");
}

// Looks for the middle of the name, so a journal moved aside is found too. Directory order is not
// fixed; sorting puts a database before its journal, whose name is the same with "-wal" added.
std::vector<std::filesystem::path> set_aside_files(const TempFolder& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `make` must leave the finished file at `file`; a store it needs for raw material is built in
// `scratch`, so the folder under test holds nothing else.
struct DamagedCase {
    const char* name;
    std::function<void(const std::filesystem::path& file, const TempFolder& scratch)> make;
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    TempFolder folder;
    TempFolder scratch;
    const std::filesystem::path file = folder / "preferences.sqlite";
    GetParam().make(file, scratch);
    // Taken before the store opens, as the file at this path is a different one afterwards.
    const std::string original = read_file(file);

    // Has to exist before the store, since the messages checked below come from opening it.
    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path()});
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(log.count(LogLevel::Error, "moved aside"), 1);
    // One record in all, not just one error: a damaged file must not bring further warnings with
    // it. If there are more, the last one is shown.
    EXPECT_EQ(log.records().size(), 1u)
        << (log.records().empty() ? std::string() : log.records().back().text);

    auto aside = set_aside_files(folder);
    ASSERT_EQ(aside.size(), 1u);
    // regex_match wants the whole name to fit, so a name with anything after ".sqlite", such as a
    // journal's, would fail here.
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                 std::regex(R"(preferences\.damaged-\d{8}-\d{6}\.sqlite)")))
        << aside[0];
    // Compared inside EXPECT_TRUE so that a failure prints this short message and not two binary
    // files.
    EXPECT_TRUE(read_file(aside[0]) == original) << "the set-aside file differs from the original";
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_EQ(store.notices()[0], "Your saved game was damaged and was kept as " +
                                      aside[0].filename().string() + "; a new one has started.");

    EXPECT_TRUE(store.set_int("total_coins", 10));
    // Opened while the first store is still alive, so the value must have reached the file at the
    // write and not only when the first store closes.
    PreferencesStore reopened(PreferencesOptions{folder.path()});
    EXPECT_EQ(reopened.get_int("total_coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, DamagedFile,
    ::testing::Values(
        DamagedCase{"RandomBytes",
                    [](const auto& file, const auto&) {
                        // A fixed formula, so each run gets the same bytes. They start 0, 138, 25
                        // (7919 % 251 is 138), which is not how an SQLite file begins.
                        std::string bytes;
                        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
                        write_file(file, bytes);
                    }},
        DamagedCase{"TextFile",
                    [](const auto& file, const auto&) { write_file(file, "total_coins=10\n"); }},
        DamagedCase{"HeaderOnly",
                    [](const auto& file, const auto& scratch) {
                        // SQLite's database header is exactly 100 bytes long, so the header is
                        // whole but the first page, which it belongs to, is cut off.
                        write_file(file, a_real_store(scratch).substr(0, 100));
                    }},
        DamagedCase{"TruncatedMidway",
                    [](const auto& file, const auto& scratch) {
                        std::string bytes = a_real_store(scratch);
                        // The extra 1000 bytes put the cut inside a 4096-byte page and not at its
                        // edge: a file of 40960 bytes becomes 21480, which is five pages and 1000
                        // bytes.
                        write_file(file, bytes.substr(0, bytes.size() / 2 + 1000));
                    }},
        DamagedCase{"PageOverwritten",
                    [](const auto& file, const auto& scratch) {
                        std::string bytes = a_real_store(scratch);
                        // Fills the third block of 4096 bytes, 8192 to 12287. The header and the
                        // start of the file stay intact, so the file still looks like a database
                        // from its first bytes.
                        for (std::size_t i = 4096 * 2; i < 4096 * 3 && i < bytes.size(); ++i)
                            bytes[i] = '\x5a';
                        write_file(file, bytes);
                    }},
        // Each page well formed, the keys out of their order: SQLite's
        // quick check passes such a file, but a key written to it is
        // then not found where it is looked for, and the next start
        // reads the old value.
        DamagedCase{"KeysOutOfOrder",
                    [](const auto& file, const auto& scratch) {
                        {
                            // The table is kept in key order, so these three lie as b_key, c_key,
                            // total_coins. The block closes the store before the bytes are read.
                            PreferencesStore store(PreferencesOptions{scratch.path()});
                            store.set_int("b_key", 1);
                            store.set_int("c_key", 2);
                            store.set_int("total_coins", 5);
                        }
                        std::string bytes = read_file(scratch / "preferences.sqlite");
                        const std::size_t at = bytes.find("b_key");
                        // These two checks prove that the key occurs exactly once, so the
                        // replacement below changes the entry itself and not some other trace of
                        // it.
                        ASSERT_NE(at, std::string::npos);
                        ASSERT_EQ(bytes.find("b_key", at + 1), std::string::npos);
                        // The new key has the same length, so no size or offset in the page
                        // changes. The order is now x_key, c_key, total_coins, although x_key
                        // belongs last.
                        bytes.replace(at, 5, "x_key");
                        write_file(file, bytes);
                    }},
        DamagedCase{"AnotherProgramsTables",
                    [](const auto& file, const auto&) {
                        // A sound SQLite file, but with no prefs table at all.
                        sql(file,
                            "CREATE TABLE scores (name TEXT, score INTEGER); INSERT "
                            "INTO scores VALUES ('a', 1);");
                    }},
        // Our columns and one more that must be filled, or a trigger
        // refusing new rows: the file reads, but every save of the session
        // would fail.
        DamagedCase{"AnotherProgramsColumns",
                    [](const auto& file, const auto&) {
                        sql(file,
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT "
                            "NULL, value, owner TEXT NOT NULL) WITHOUT ROWID; INSERT INTO prefs "
                            "VALUES ('total_coins', 'int', 5, 'x');");
                    }},
        DamagedCase{"AnotherProgramsTrigger",
                    [](const auto& file, const auto&) {
                        // The table has the usual three columns and no rows, so reading it shows
                        // nothing odd; only the trigger gives it away.
                        sql(file,
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT "
                            "NULL, value) WITHOUT ROWID; CREATE TRIGGER frozen BEFORE INSERT ON "
                            "prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END;");
                    }},
        DamagedCase{"AnotherProgramsDatabase",
                    [](const auto& file, const auto&) {
                        // Here the table's name is right and its columns are not: name and score
                        // in place of key, kind and value.
                        sql(file,
                            "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT "
                            "INTO prefs VALUES ('a', 1);");
                    }}),
    [](const ::testing::TestParamInfo<DamagedCase>& param_info) {
        // Names each test after its case, so a failure shows "TextFile" and not an index.
        return std::string(param_info.param.name);
    });

TEST(DamagedFileJournal, TheJournalGoesAsideWithItsFile) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    write_file(file, "garbage that is no database at all");
    // Only the journal's name matters here: SQLite looks for it under the database's name with
    // "-wal" added, so one left behind would sit beside the fresh file as if it were its own.
    write_file(folder / "preferences.sqlite-wal", "journal bytes");
    PreferencesStore store(PreferencesOptions{folder.path()});
    ASSERT_TRUE(store.persistent());
    auto aside = set_aside_files(folder);
    ASSERT_EQ(aside.size(), 2u);
    // Both must carry the same stamp, or SQLite would no longer find the journal next to the
    // database it belongs to.
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
    EXPECT_EQ(read_file(aside[1]), "journal bytes");
}

TEST(UnknownEntries, AreLeftInTheFileAndTheRestIsRead) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        store.set_int("total_coins", 10);
    }
    // Five rows, of which the store can use only the last. 'ten' and the blob do not fit their
    // kinds, 'colour' is no kind the store reads, and 9999999999 is above 2147483647, the largest
    // 32-bit int.
    sql(file,
        "INSERT INTO prefs VALUES ('odd_kind', 'colour', 1);"
        "INSERT INTO prefs VALUES ('int_as_text', 'int', 'ten');"
        "INSERT INTO prefs VALUES ('too_big', 'int', 9999999999);"
        "INSERT INTO prefs VALUES ('string_as_blob', 'string', x'00ff');"
        "INSERT INTO prefs VALUES ('float_as_int', 'float', 3);");
    engine::LogCapture log;
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.get_int("total_coins"), 10);
        EXPECT_EQ(store.get_float("float_as_int"), 3.0f);  // a whole number is a fine float
        EXPECT_FALSE(store.has_key("odd_kind"));
        EXPECT_FALSE(store.has_key("too_big"));
        // The four are odd_kind, int_as_text, too_big and string_as_blob; they share one warning.
        EXPECT_EQ(log.count(LogLevel::Warning, "4 entries"), 1);
        // Saving a readable key must leave the other rows alone: total_coins and the five inserted
        // above make the 6 rows counted below.
        store.set_int("total_coins", 11);
    }
    // Still there for whoever understands them.
    EXPECT_EQ(row_count(file), 6);
    PreferencesStore again(PreferencesOptions{folder.path()});
    EXPECT_EQ(again.get_int("total_coins"), 11);
    // The same capture saw both openings, so the second warning brings the count to 2. It also
    // shows that the four entries were still unreadable, not dropped or converted.
    EXPECT_EQ(log.count(LogLevel::Warning, "4 entries"), 2);
}

// Unlike a file set aside as damaged, a kept copy is a second file and the original stays in use.
// The result is unsorted, so check that there is just one before using its first element.
std::vector<std::filesystem::path> kept_copies(const TempFolder& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        if (e.path().filename().string().starts_with("preferences.kept-")) out.push_back(e.path());
    }
    return out;
}

// Reads past the store, which treats such a value as missing. An absent key and an empty value
// both come back as an empty string.
std::string stored_value_text(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string out;
    // The text belongs to the statement, so it is copied into `out` before the statement is
    // finalized.
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// A value the game cannot read is replaced by the next write of its key,
// but never without a copy: the file is copied aside first, once, and the
// player is told where.
TEST(UnknownEntries, TheFileIsCopiedAsideBeforeOneIsReplaced) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        store.set_int("total_coins", 10);
        store.set_int("levels_unlocked", 4);
    }
    // Only the values change; the kind stays 'int', so both entries no longer match their kind and
    // the store cannot read them.
    sql(file,
        "UPDATE prefs SET value = 'lots' WHERE key = 'total_coins';"
        "UPDATE prefs SET value = 'many' WHERE key = 'levels_unlocked';");
    engine::LogCapture log;
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        EXPECT_FALSE(store.has_key("total_coins"));
        store.set_int("air_strike_count", 2);  // no such entry in the file: no copy
        EXPECT_TRUE(kept_copies(folder).empty());

        EXPECT_TRUE(store.set_int("total_coins", 10));
        auto copies = kept_copies(folder);
        ASSERT_EQ(copies.size(), 1u);
        // The old text in the copy proves that it was made before the new value was written.
        EXPECT_EQ(stored_value_text(copies[0], "total_coins"), "lots");
        // The second unreadable value is in the same copy, which is why replacing it further down
        // needs no other one.
        EXPECT_EQ(stored_value_text(copies[0], "levels_unlocked"), "many");
        EXPECT_EQ(log.count(LogLevel::Warning, copies[0].filename().string()), 1);
        ASSERT_EQ(store.notices().size(), 1u);
        EXPECT_EQ(store.notices()[0],
                  "A saved value could not be read; your saved game was kept as " +
                      copies[0].filename().string() + " before it was replaced.");

        // The copy holds every such entry: one is enough.
        EXPECT_TRUE(store.set_int("levels_unlocked", 5));
        EXPECT_EQ(kept_copies(folder).size(), 1u);
    }
    // A new store reads the file itself, so this shows that both unreadable values were really
    // replaced there.
    PreferencesStore again(PreferencesOptions{folder.path()});
    EXPECT_EQ(again.get_int("total_coins"), 10);
    EXPECT_EQ(again.get_int("levels_unlocked"), 5);
}

// The copy is the file page for page: a header with an odd text-encoding
// field, which SQLite reads but will not attach a fresh copy to, does not
// stop the copy, nor the write after it (found by fuzzing).
TEST(UnknownEntries, AFileOfAnOddEncodingIsCopiedAsItIs) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    // The page size comes first because SQLite will not change it once the file is in WAL mode.
    sql(file,
        "PRAGMA page_size = 512; PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
        "WITHOUT ROWID; PRAGMA user_version = 1;"
        "INSERT INTO prefs VALUES ('total_coins', 'int', 'lots');");
    // The helper has closed the only connection, so SQLite has moved the journal's content into
    // the file and these bytes are complete.
    std::string bytes = read_file(file);
    bytes[56] = 1;  // the encoding field, big-endian, from 1 (UTF-8) to 0x01000000
    bytes[59] = 0;
    write_file(file, bytes);
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        ASSERT_TRUE(store.persistent());
        // The stored value is 'lots', so this write is one that must make a copy first.
        EXPECT_TRUE(store.set_int("total_coins", 12));
        EXPECT_EQ(kept_copies(folder).size(), 1u);
    }
    PreferencesStore again(PreferencesOptions{folder.path()});
    EXPECT_EQ(again.get_int("total_coins"), 12);
}

TEST(NewerFile, IsReadButNeverWritten) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        store.set_int("total_coins", 500);
        store.set_string("which_country", "Chile");
    }
    // Raised from outside the store; the 9 comes back in the notice as "format 9".
    sql(file, "PRAGMA user_version = 9;");
    // Read after the version was raised, so the comparison at the end covers only what the store
    // does.
    const std::string before = read_file(file);

    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path()});
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::Error, "newer version"), 1);
    // The two are total_coins and which_country: a file that cannot be written still supplies its
    // values.
    EXPECT_EQ(log.count(LogLevel::Error, "2 saved values are in use"), 1);
    ASSERT_EQ(store.notices().size(), 1u);
    EXPECT_EQ(store.notices()[0],
              "Your progress cannot be saved: it was written by a newer version of the game "
              "(format 9).");
    EXPECT_EQ(store.get_int("total_coins"), 500);
    // The result is not checked; what matters is that the attempt leaves the bytes on the disk as
    // they were.
    store.set_int("total_coins", 1);
    EXPECT_TRUE(read_file(file) == before) << "the newer file was changed";
    // A newer format is not damage, so the file must keep its name and place.
    EXPECT_TRUE(set_aside_files(folder).empty());
}

// Found by fuzzing: a header whose write version says a newer SQLite wrote
// the file. SQLite opens and reads it and refuses every write; the store
// took it as writable and failed at the first save. It is a read-only file.
TEST(NewerFile, ASQLiteWriteVersionAboveOursIsReadButNeverWritten) {
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.sqlite";
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        store.set_int("total_coins", 500);
    }
    std::string bytes = read_file(file);
    // Only the write version at offset 18 changes. The read version in the next byte stays as it
    // was, which is why SQLite still agrees to read the file.
    bytes[18] = '\x42';  // the header's write version (1 or 2 today)
    write_file(file, bytes);

    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path()});
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::Error, "1 saved values are in use"), 1);
    ASSERT_EQ(store.notices().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the notice and leaves the reason after it open.
    EXPECT_EQ(store.notices()[0].rfind("Your progress cannot be saved: ", 0), 0u);
    EXPECT_EQ(store.get_int("total_coins"), 500);
    store.set_int("total_coins", 1);
    EXPECT_TRUE(read_file(file) == bytes) << "the file was changed";
    EXPECT_TRUE(set_aside_files(folder).empty());
}

TEST(EmptyFile, IsAFreshStoreNotADamagedOne) {
    TempFolder folder;
    // SQLite takes a file of zero bytes as a new, empty database, so there is nothing in it to
    // keep and no reason to set it aside.
    write_file(folder / "preferences.sqlite", "");
    engine::LogCapture log;
    PreferencesStore store(PreferencesOptions{folder.path()});
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.count(LogLevel::Error, ""), 0);
    EXPECT_TRUE(set_aside_files(folder).empty());
}

}  // namespace
