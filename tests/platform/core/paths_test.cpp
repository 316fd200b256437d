// The game's folders: flags first, then the environment, then the places a
// build, an install or the source tree put them.
#include "platform/core/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/prefs/temp_folder.h"

namespace {

namespace fs = std::filesystem;

engine::EnvLookup env_of(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

TEST(Paths, DataAndConfigFollowTheXdgRules) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* data;
        const char* config;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf"}, {"HOME", "/home/p"}},
         "/data/kravok",
         "/conf/kravok"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/kravok", "/home/p/.config/kravok"},
        {{{"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/kravok",
         "/home/p/.config/kravok"},
        // Relative folders are ignored, as the XDG rules ask.
        {{{"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/kravok",
         "/home/p/.config/kravok"},
    };
    for (const Case& c : cases) {
        auto env = env_of(c.env);
        EXPECT_EQ(engine::default_data_folder(env), fs::path(c.data)) << c.data;
        EXPECT_EQ(engine::default_config_folder(env), fs::path(c.config)) << c.config;
    }
}

TEST(Paths, WithoutAHomeVariableTheAccountsHomeIsUsed) {
    auto none = env_of({});
    for (const fs::path& p :
         {engine::default_data_folder(none), engine::default_config_folder(none)}) {
        if (p.empty()) continue;  // an account without a home folder
        EXPECT_TRUE(p.is_absolute()) << p;
        EXPECT_EQ(p.filename(), "kravok");
    }
}

TEST(Paths, ScreenshotsGoToTheDesktopsPicturesFolder) {
    testing_support::TempFolder root;
    const fs::path config = root.path() / "conf";
    fs::create_directories(config);
    auto user_dirs = [&](const std::string& text) {
        std::ofstream(config / "user-dirs.dirs") << text;
    };
    const std::map<std::string, std::string> home{{"HOME", "/home/p"},
                                                  {"XDG_CONFIG_HOME", config.string()}};
    struct Case {
        const char* user_dirs;  // nullptr: no file
        const char* pictures;   // nullptr: the XDG_PICTURES_DIR variable unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/home/p/Pictures/Kravok"},
        {nullptr, "/shots", "/shots/Kravok"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, "/home/p/Bilder/Kravok"},
        {"# a comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"/srv/pics\"\n", nullptr,
         "/srv/pics/Kravok"},
        // The variable wins over the file.
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/shots", "/shots/Kravok"},
        // "$HOME/" alone, a relative folder or a broken line: the default.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, "/home/p/Pictures/Kravok"},
        {"XDG_PICTURES_DIR=\"Bilder\"\n", nullptr, "/home/p/Pictures/Kravok"},
        {"XDG_PICTURES_DIR=$HOME/Bilder\n", nullptr, "/home/p/Pictures/Kravok"},
        {nullptr, "relative", "/home/p/Pictures/Kravok"},
    };
    for (const Case& c : cases) {
        fs::remove(config / "user-dirs.dirs");
        if (c.user_dirs) user_dirs(c.user_dirs);
        auto vars = home;
        if (c.pictures) vars["XDG_PICTURES_DIR"] = c.pictures;
        EXPECT_EQ(engine::default_pictures_folder(env_of(vars)), fs::path(c.expected))
            << (c.user_dirs ? c.user_dirs : "") << " / " << (c.pictures ? c.pictures : "");
    }
}

// The desktop's list is a file from outside like any other: a pipe in its
// place (which nobody writes to) or a folder must not hold up the start.
TEST(Paths, AUserDirsFileThatIsNoRegularFileIsPassedOver) {
    testing_support::TempFolder root;
    const fs::path config = root.path() / "conf";
    fs::create_directories(config);
    const auto env = env_of({{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", config.string()}});
    ASSERT_EQ(::mkfifo((config / "user-dirs.dirs").c_str(), 0600), 0);
    EXPECT_EQ(engine::default_pictures_folder(env), fs::path("/home/p/Pictures/Kravok"));
    fs::remove(config / "user-dirs.dirs");
    fs::create_directories(config / "user-dirs.dirs");
    EXPECT_EQ(engine::default_pictures_folder(env), fs::path("/home/p/Pictures/Kravok"));
}

// The asset folder of a build, an install and a source tree, laid out in a
// scratch folder: the first place that exists wins.
TEST(Paths, AssetsAreFoundFromTheFlagTheEnvironmentOrTheProgramsPlace) {
    testing_support::TempFolder root;
    const fs::path prefix = root.path() / "usr";
    const fs::path installed = prefix / "share" / "kravok" / "assets";
    const fs::path beside = prefix / "bin" / "assets";
    const fs::path source = root.path() / "source" / "assets";
    fs::create_directories(installed);
    fs::create_directories(prefix / "bin");

    engine::PathSources sources;
    sources.env = env_of({});
    sources.program = prefix / "bin" / "kravok";
    sources.source_assets = source;

    // An installed program finds ../share/kravok/assets beside its bin/.
    EXPECT_EQ(engine::default_asset_folder(sources), installed);
    // A folder next to the program (an unpacked archive) comes first.
    fs::create_directories(beside);
    EXPECT_EQ(engine::default_asset_folder(sources), beside);
    // The environment beats the program's place; the flag beats both.
    sources.env = env_of({{"KRAVOK_ASSETS", "/from/env"}});
    EXPECT_EQ(engine::default_asset_folder(sources), fs::path("/from/env"));
    EXPECT_EQ(engine::resolve_paths({"/from/flag", {}, {}}, sources).assets,
              fs::path("/from/flag"));
    // An empty variable counts as unset.
    sources.env = env_of({{"KRAVOK_ASSETS", ""}});
    EXPECT_EQ(engine::default_asset_folder(sources), beside);

    // A program of unknown place, or one still in its build tree with
    // nothing beside it: the source tree.
    sources.program.clear();
    EXPECT_EQ(engine::default_asset_folder(sources), source);
    sources.build_tree = root.path() / "build";
    sources.program = root.path() / "build" / "src" / "app" / "kravok";
    EXPECT_EQ(engine::default_asset_folder(sources), source);

    // Debian's games layout: /usr/games/kravok reads /usr/share/games/kravok.
    const fs::path games_prefix = root.path() / "games-prefix";
    const fs::path games_data = games_prefix / "share" / "games" / "kravok";
    fs::create_directories(games_data);
    fs::create_directories(games_prefix / "games");
    sources.program = games_prefix / "games" / "kravok";
    EXPECT_EQ(engine::default_asset_folder(sources), games_data);
}

// An installed program whose data went missing must not quietly read the
// checkout it was built from (a developer's machine has one): it names the
// folder its install should have, which the log then reports as missing.
TEST(Paths, AnInstalledProgramNeverFallsBackToTheSourceTree) {
    testing_support::TempFolder root;
    const fs::path source = root.path() / "source" / "assets";
    fs::create_directories(source);
    engine::PathSources sources;
    sources.env = env_of({});
    sources.source_assets = source;
    sources.build_tree = root.path() / "source" / "build";

    struct Case {
        fs::path program;
        fs::path expected;
    };
    const Case cases[] = {
        {"/usr/games/kravok", "/usr/share/games/kravok"},
        {"/opt/kravok/bin/kravok", "/opt/kravok/share/kravok/assets"},
        // A sibling folder whose name starts like the build tree's is not in it.
        {root.path() / "source" / "build-old" / "app" / "kravok",
         root.path() / "source" / "build-old" / "share" / "kravok" / "assets"},
    };
    for (const Case& c : cases) {
        sources.program = c.program;
        EXPECT_EQ(engine::default_asset_folder(sources), c.expected) << c.program;
    }
    // The build tree named with a trailing separator still holds its programs.
    sources.build_tree = root.path() / "source" / "build" / "";
    sources.program = root.path() / "source" / "build" / "kravok";
    EXPECT_EQ(engine::default_asset_folder(sources), source);
}

TEST(Paths, FlagsWinAndTheRestIsFilledIn) {
    engine::PathSources sources;
    sources.env = env_of({{"HOME", "/home/p"}, {"KRAVOK_ASSETS", "/assets"}});
    engine::Paths given{{}, "/saves", {}};
    engine::Paths p = engine::resolve_paths(given, sources);
    EXPECT_EQ(p.assets, fs::path("/assets"));
    EXPECT_EQ(p.data, fs::path("/saves"));
    EXPECT_EQ(p.config, fs::path("/home/p/.config/kravok"));
    p = engine::resolve_paths({"/a", "/d", "/c"}, sources);
    EXPECT_EQ(p.assets, fs::path("/a"));
    EXPECT_EQ(p.data, fs::path("/d"));
    EXPECT_EQ(p.config, fs::path("/c"));
}

}  // namespace
