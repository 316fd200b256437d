// kravok.log in the data folder: the run's lines, the previous run's kept
// beside it, nothing older.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/prefs/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_file;

TEST(LogFile, KeepsThisRunAndThePreviousOne) {
    testing_support::TempFolder root;
    // Neither "data" nor "kravok" exists yet, so both levels have to be created.
    const fs::path folder = root.path() / "data" / "kravok";  // made on first use
    for (int run = 1; run <= 3; ++run) {
        // The file closes at the end of each pass, and opening the next one moves it aside. After
        // three passes run 3 is current, run 2 is the previous one, and run 1 is gone.
        engine::LogFile file(folder);
        ASSERT_TRUE(file.is_open());
        engine::log_info("run " + std::to_string(run));
        engine::log_debug("debug lines stay out of the file");
    }
    const std::string now = read_file(folder / engine::LogFile::kName);
    const std::string before = read_file(folder / engine::LogFile::kPreviousName);
    EXPECT_NE(now.find("[info] run 3\n"), std::string::npos) << now;
    EXPECT_EQ(now.find("run 2"), std::string::npos) << now;
    EXPECT_NE(before.find("[info] run 2\n"), std::string::npos) << before;
    EXPECT_EQ(before.find("run 1"), std::string::npos) << before;
    EXPECT_EQ(now.find("debug lines"), std::string::npos);
    // A prefix test: the header has to be the very first thing in the file.
    EXPECT_EQ(now.rfind("kravok log, started ", 0), 0u) << now;
    // Two files, no more.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(LogFile, LinesAfterTheFileClosedGoNowhereButTheTerminal) {
    testing_support::TempFolder root;
    {
        engine::LogFile file(root.path());
        engine::log_warning("while open");
    }
    // The LogFile went out of scope above, so logging must no longer reach it, nor fail without
    // it.
    engine::log_warning("after it closed");
    const std::string text = read_file(root.path() / engine::LogFile::kName);
    EXPECT_NE(text.find("[warning] while open\n"), std::string::npos);
    EXPECT_EQ(text.find("after it closed"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotTakeItCostsOneWarning) {
    testing_support::TempFolder root;
    // An ordinary file stands where a folder is needed, so creating the log folder below it has to
    // fail.
    testing_support::write_file(root.path() / "a-file", "x");
    // Capturing starts before the LogFile is built, because the warning comes from its
    // constructor.
    engine::LogCapture capture;
    engine::LogFile file(root.path() / "a-file" / "kravok");
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(capture.count(engine::LogLevel::Warning, "log: cannot write"), 1);
    // No folder at all (nowhere to save): no file and no complaint.
    engine::LogFile none({});
    EXPECT_FALSE(none.is_open());
    // Still the one record from the failed folder above, so the empty path added nothing.
    EXPECT_EQ(capture.records().size(), 1u);
}

TEST(LogFile, StopsWritingPastItsLimit) {
    testing_support::TempFolder root;
    engine::LogFile file(root.path());
    const std::string line(1000, 'x');
    // Eight megabytes of lines are for the file, not the test's output.
    engine::set_log_print_level(engine::LogLevel::Error);
    // Counts only the 1000 characters of each line. The level tag and line break come on top, so
    // the file passes its limit before the loop ends.
    for (long written = 0; written <= engine::LogFile::kMaxBytes + 4000; written += 1000)
        engine::log_info(line);
    engine::log_info("the last line");
    // The print level is set through a free function and would otherwise stay at Error for the
    // tests that follow.
    engine::set_log_print_level(engine::LogLevel::Info);
    const auto size = fs::file_size(root.path() / engine::LogFile::kName);
    // The 2000 bytes of slack leave room for the line that crosses the limit and for the closing
    // note.
    EXPECT_LT(size, static_cast<std::uintmax_t>(engine::LogFile::kMaxBytes + 2000));
    const std::string text = read_file(root.path() / engine::LogFile::kName);
    EXPECT_NE(text.find("the file is full"), std::string::npos);
    EXPECT_EQ(text.find("the last line"), std::string::npos);
}

}  // namespace
