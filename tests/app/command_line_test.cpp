/*
 * Checks the command line parser from the outside: each test hands a list of arguments to parse()
 * and looks at either the options that come back or the error text. Refusals, run lengths and help
 * are driven by tables, so a new flag or rule usually means a new row. The help test ties
 * usage_text() to the parser in both directions, and a flag added to the help without a row in its
 * table makes it fail.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The arguments start with the first flag, without a program name. The views refer to string
// literals, so they stay valid after the vector is gone.
app::ParseResult parse(std::vector<std::string_view> args) {
    return app::parse_command_line(args);
}

TEST(CommandLine, ReadsTheHeadlessRunnerFlags) {
    auto r = parse({"--headless", "--frames", "300", "--seed", "42", "--scene", "arena"});
    // An assertion that stops the test, since the lines below dereference the options; on failure
    // it prints the parser's own message.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 300);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->scene, "arena");
}

TEST(CommandLine, ReadsWindowAndScreenshotFlags) {
    auto r = parse({"--window", "800x600", "--screenshot", "shot.png", "--at-frame", "10"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->window_width, 800);
    EXPECT_EQ(r.options->window_height, 600);
    EXPECT_EQ(r.options->screenshot, "shot.png");
    EXPECT_EQ(r.options->screenshot_frame, 10);
}

TEST(CommandLine, ReadsTheCrossPromotionAddresses) {
    auto r =
        parse({"--promo-root", "http://127.0.0.1:8080/", "--geo-url", "https://geo.example/j"});
    ASSERT_TRUE(r.options) << r.error;
    // The address comes back as typed, port and closing slash included.
    EXPECT_EQ(r.options->promo_root, "http://127.0.0.1:8080/");
    EXPECT_EQ(r.options->geo_url, "https://geo.example/j");
}

TEST(CommandLine, ReadsTheFolderFlags) {
    auto r = parse({"--assets-dir", "/opt/kravok/assets", "--data-dir", "saves", "--config-dir",
                    "/etc/kravok"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->assets_dir, "/opt/kravok/assets");
    // A relative folder is kept as given, not turned into an absolute path.
    EXPECT_EQ(r.options->data_dir, "saves");
    EXPECT_EQ(r.options->config_dir, "/etc/kravok");
}

TEST(CommandLine, RefusesBadInputWithOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        // Text that must occur somewhere in the error, so the rest of the wording can change
        // freely.
        std::string_view fragment;
    };
    // The rows cover a missing value, a malformed one ("12x" has a number in front but is still
    // refused), one out of range, and flags that are fine alone but not together. The limit of
    // 864000 frames is 4 hours at 60 frames a second: 4 x 3600 x 60. The long row of nines is too
    // big for a 64-bit integer, yet must get the limit message too.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--seed", "abc"}, "--seed"},
        {{"--window", "800"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--at-frame", "0"}, "--at-frame"},
        {{"--scene"}, "--scene"},
        {{"--promo-root"}, "--promo-root"},
        {{"--promo-root", "file:///tmp/tree/"}, "--promo-root"},
        {{"--geo-url", "127.0.0.1/geo"}, "--geo-url"},
        {{"--assets-dir"}, "--assets-dir"},
        {{"--assets-dir", ""}, "--assets-dir"},
        {{"--config-dir"}, "--config-dir"},
        // Absurd lengths are refused with the limit named, however long the number.
        {{"--frames", "864001"},
         "--frames 864001 is more than the limit of 864000 frames (4 hours"},
        {{"--frames", "99999999999999999999999"}, "is more than the limit of 864000 frames"},
        {{"--at-frame", "5000000", "--headless"}, "--at-frame 5000000 is more than the limit"},
        // A screenshot frame the run never reaches.
        {{"--headless", "--frames", "100", "--screenshot", "a.png", "--at-frame", "200"},
         "--at-frame 200 is after the run's last frame (--frames 100)"},
        // A windowed run would ignore --at-frame alone.
        {{"--at-frame", "30"}, "--at-frame needs --screenshot FILE"},
    };
    for (const Case& c : cases) {
        auto r = parse(c.args);
        EXPECT_FALSE(r.options) << c.fragment;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
        // A newline at the very end counts as well, so the parser returns its message without one.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, AcceptsTheLongestRunAndTheLatestScreenshotFrame) {
    // Both limits are inclusive: 864000 is allowed where 864001 is refused, and a screenshot on
    // the run's last frame is still reached.
    auto r = parse(
        {"--headless", "--frames", "864000", "--screenshot", "a.png", "--at-frame", "864000"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, app::kMaxRunFrames);
}

// When a run ends by itself: --frames, else a headless run's --at-frame
// (with or without a screenshot), else when the player quits.
TEST(CommandLine, HeadlessRunsStopAtTheirScreenshotFrame) {
    struct Case {
        std::vector<std::string_view> args;
        // -1 means the run has no frame limit, which is different from 0, a run of no frames. With
        // both flags given, --frames decides: 90 wins over a screenshot at 40. The last row has a
        // window, so its screenshot does not end the run.
        int limit;
    };
    const Case cases[] = {
        {{"--headless", "--at-frame", "40"}, 40},
        {{"--headless", "--at-frame", "40", "--screenshot", "a.png"}, 40},
        {{"--headless", "--at-frame", "40", "--frames", "90", "--screenshot", "a.png"}, 90},
        {{"--headless", "--frames", "0"}, 0},
        {{"--headless"}, -1},
        {{"--at-frame", "40", "--screenshot", "a.png"}, -1},
    };
    for (const Case& c : cases) {
        auto r = parse(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(app::run_frame_limit(*r.options), c.limit) << c.args.size();
    }
}

// Every flag --help shows is one the parser takes, and each sits under a
// heading of its purpose.
TEST(CommandLine, HelpGroupsEveryFlagItKnows) {
    const std::string help = app::usage_text();
    // The newlines on both sides make each heading match a whole line, not words inside some
    // flag's description.
    for (const char* heading : {"\nrunning:\n", "\npictures, input scripts and replays:\n",
                                "\nfolders:\n", "\nnetwork:\n", "\ninformation:\n"})
        EXPECT_NE(help.find(heading), std::string::npos) << heading;
    // Each flag with what makes a valid command line of it.
    struct Flag {
        std::string_view name;
        // A command line that must parse, which can take more than the flag itself: --at-frame is
        // refused alone, so its row adds --headless.
        std::vector<std::string_view> args;
    };
    const Flag flags[] = {
        {"--headless", {"--headless"}},
        {"--frames", {"--frames", "10"}},
        {"--seed", {"--seed", "1"}},
        {"--scene", {"--scene", "arena"}},
        {"--window", {"--window", "800x600"}},
        {"--autoplay", {"--autoplay"}},
        {"--autoplay-report", {"--autoplay-report", "levels.csv"}},
        {"--screenshot", {"--screenshot", "a.png"}},
        {"--at-frame", {"--at-frame", "5", "--headless"}},
        {"--input-script", {"--input-script", "a.in"}},
        {"--record-input", {"--record-input", "b.in"}},
        {"--assets-dir", {"--assets-dir", "a"}},
        {"--data-dir", {"--data-dir", "d"}},
        {"--config-dir", {"--config-dir", "c"}},
        {"--offline", {"--offline"}},
        {"--promo-root", {"--promo-root", "http://h/"}},
        {"--geo-url", {"--geo-url", "http://h/g"}},
        {"--help", {"--help"}},
        {"--version", {"--version"}},
    };
    // No flag is shown that this table does not try.
    std::size_t shown = 0;
    // A flag's entry is a line that starts with two spaces and two dashes. A flag mentioned in the
    // middle of a description is not counted.
    for (std::size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1))
        ++shown;
    EXPECT_EQ(shown, std::size(flags)) << help;
    // Every help text starts in the same column, the longest flag included.
    std::set<std::size_t> columns;
    for (std::size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1)) {
        // The search starts at the first dash, three characters after the newline. A single space
        // between a flag and its value is passed over; the first double space ends the flag
        // column. In "\n  --seed N  text" the gap is at 11 and the text at 13, counted from the
        // newline.
        const std::size_t gap = help.find("  ", at + 3);
        columns.insert(help.find_first_not_of(' ', gap) - at);
    }
    // The set keeps distinct columns, so one element means that all entries line up. Help without
    // any flags would leave it empty and fail too.
    EXPECT_EQ(columns.size(), 1u) << help;
    for (const Flag& f : flags) {
        // The closing space keeps --autoplay from being found in the entry of --autoplay-report.
        EXPECT_NE(help.find("\n  " + std::string(f.name) + " "), std::string::npos) << f.name;
        auto r = parse(f.args);
        EXPECT_TRUE(r.options) << f.name << ": " << r.error;
    }
}

}  // namespace
