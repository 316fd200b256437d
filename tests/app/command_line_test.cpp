#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

app::ParseResult parse(std::vector<std::string_view> args) {
    return app::parse_command_line(args);
}

TEST(CommandLine, ReadsTheHeadlessRunnerFlags) {
    auto r = parse({"--headless", "--frames", "300", "--seed", "42", "--scene", "arena"});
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
    EXPECT_EQ(r.options->promo_root, "http://127.0.0.1:8080/");
    EXPECT_EQ(r.options->geo_url, "https://geo.example/j");
}

TEST(CommandLine, ReadsTheFolderFlags) {
    auto r = parse({"--assets-dir", "/opt/kravok/assets", "--data-dir", "saves", "--config-dir",
                    "/etc/kravok"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->assets_dir, "/opt/kravok/assets");
    EXPECT_EQ(r.options->data_dir, "saves");
    EXPECT_EQ(r.options->config_dir, "/etc/kravok");
}

TEST(CommandLine, RefusesBadInputWithOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view fragment;
    };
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
    };
    for (const Case& c : cases) {
        auto r = parse(c.args);
        EXPECT_FALSE(r.options) << c.fragment;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

}  // namespace
