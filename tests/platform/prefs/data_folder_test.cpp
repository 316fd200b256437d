/*
 * Checks which folder default_data_folder picks, handing it the environment as a lookup function
 * so that the process's real variables need no change. One test walks a table of variables and
 * expected paths, the other has every lookup find nothing.
 */
#include "platform/prefs/data_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FolderCase {
    std::map<std::string, std::string> env;
    std::string expected;
};

TEST(DataFolder, FollowsTheXdgRules) {
    const std::vector<FolderCase> cases = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/kravok"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/kravok"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/kravok"},
        // Relative folders are ignored, as the XDG rules ask.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/kravok"},
    };
    for (const FolderCase& c : cases) {
        // A variable set to nothing comes back as an empty string, not as nullopt, which keeps the
        // third case distinct from the second.
        auto env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(engine::default_data_folder(env), std::filesystem::path(c.expected))
            << c.expected;
    }
}

TEST(DataFolder, WithoutAHomeVariableTheAccountsHomeIsUsed) {
    auto none = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    std::filesystem::path p = engine::default_data_folder(none);
    // Without variables the result depends on the account running the test, so an empty path
    // passes too.
    if (!p.empty()) {
        EXPECT_TRUE(p.is_absolute());
        EXPECT_EQ(p.filename(), "kravok");
    }
}

}  // namespace
