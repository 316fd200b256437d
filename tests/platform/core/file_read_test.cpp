// Files from outside are read only when they are regular files below their
// cap; everything else is refused at once with the reason.
#include "platform/core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

class FileRead : public ::testing::Test {
  protected:
    // Members are initialised before the constructor body runs, so folder already has its value
    // here although it is declared further down.
    FileRead() { std::filesystem::create_directories(folder); }
    ~FileRead() override { std::filesystem::remove_all(folder); }
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kravok_file_read_" + std::to_string(::getpid()));
};

TEST_F(FileRead, ARegularFileUpToItsCapIsReadWhole) {
    std::string why;
    EXPECT_EQ(engine::read_regular_file(write("a.json", "{}"), 100, &why), "{}");
    // An empty file gives an empty string, which differs from the nullopt of a refusal.
    EXPECT_EQ(engine::read_regular_file(write("empty", ""), 100, &why), "");
    const std::string bytes(10000, 'x');
    // The cap is inclusive: a size equal to it passes, while the next test's 101 bytes against 100
    // are refused.
    EXPECT_EQ(engine::read_regular_file(write("at_cap", bytes), bytes.size(), &why), bytes);
}

TEST_F(FileRead, EverythingElseIsRefusedWithTheReason) {
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    write("big", std::string(101, 'x'));
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {folder, "it is a directory"},        {folder / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},  {folder / "big", "it is larger than 100 bytes"},
        {folder / "missing", "No such file"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::read_regular_file(c.path, 100, &why), std::nullopt) << c.path;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
    }
}

}  // namespace
