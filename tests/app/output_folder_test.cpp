// The folders of the files a run writes: made where the path asks, inside
// a folder that exists, never at the file system's root.
#include "app/output_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/prefs/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the test from inside a scratch folder, as a player runs the game
// from wherever the terminal is.
class OutputFolder : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(root_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    testing_support::TempFolder root_;
    fs::path previous_;
};

TEST_F(OutputFolder, MakesFoldersInsideTheCurrentOrAGivenFolder) {
    const fs::path given = root_.path() / "given";
    fs::create_directories(given);
    struct Case {
        fs::path file;
        fs::path made;  // empty: nothing to make
    };
    const Case cases[] = {
        {"shot.png", {}},
        {"shots/a.png", root_.path() / "shots"},
        {"deep/er/a.png", root_.path() / "deep" / "er"},
        {"./dot/a.png", root_.path() / "dot"},
        {given / "run1" / "a.png", given / "run1"},
        {given / "a.png", given},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::make_output_folder(c.file, "--screenshot"), "") << c.file;
        if (!c.made.empty()) {
            EXPECT_TRUE(fs::is_directory(c.made)) << c.made;
        }
    }
}

TEST_F(OutputFolder, RefusesWhatItShouldNotOrCannotMake) {
    testing_support::write_file(root_.path() / "a-file", "x");
    struct Case {
        fs::path file;
        const char* fragment;
    };
    const Case cases[] = {
        // A folder right at / is a typo, not a wish.
        {"/kravok-no-such-folder-at-root/a.png",
         "--screenshot: the folder /kravok-no-such-folder-at-root does not exist, and the game "
         "makes no folder in /"},
        {"a-file/a.png", "a-file is not a folder"},
        {"a-file/below/a.png", "cannot make the folder a-file/below"},
    };
    for (const Case& c : cases) {
        const std::string why = app::make_output_folder(c.file, "--screenshot");
        EXPECT_NE(why.find(c.fragment), std::string::npos) << c.file << ": " << why;
    }
    EXPECT_FALSE(fs::exists("/kravok-no-such-folder-at-root"));
}

}  // namespace
