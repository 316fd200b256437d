// The settings file: good files, malformed ones, and the resource's fallback.
#include "combat/stage/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_world.h"

namespace {

TEST(GameSettings, ReadsEveryFieldAndDefaultsTheMissingOnes) {
    std::string error;
    auto s = kravok::GameSettings::Parse(
        R"({"timeScale": 0.5, "framerate": 30, "showFPSCounter": true, "MusicVolume": 0.2, "SFXVolume": 1})",
        "t", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_FLOAT_EQ(s->timeScale, 0.5f);
    EXPECT_EQ(s->framerate, 30);
    EXPECT_TRUE(s->showFPSCounter);
    EXPECT_FLOAT_EQ(s->MusicVolume, 0.2f);
    EXPECT_FLOAT_EQ(s->SFXVolume, 1.0f);

    auto d = kravok::GameSettings::Parse("{}", "t", &error);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->timeScale, 1.0f);
    EXPECT_EQ(d->framerate, 60);
    EXPECT_FLOAT_EQ(d->MusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(d->SFXVolume, 0.9f);
}

TEST(GameSettings, MalformedFilesNameTheFieldAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* expect;
    } cases[] = {
        {"", "GameSettings.json"},
        {"{", "GameSettings.json"},
        {"[1, 2]", "expected an object"},
        {"\"fast\"", "expected an object"},
        {R"({"timeScale": "1"})", "timeScale"},
        {R"({"timeScale": 0})", "timeScale: expected a number from 0.01 to 100"},
        {R"({"timeScale": 1e9})", "timeScale: expected a number from 0.01 to 100"},
        {R"({"timeScale": -2})", "timeScale"},
        {R"({"framerate": 0})", "framerate"},
        {R"({"framerate": 2.5})", "framerate"},
        {R"({"framerate": 100000})", "framerate"},
        {R"({"showFPSCounter": 1})", "showFPSCounter"},
        {R"({"MusicVolume": 1.5})", "MusicVolume: expected a number from 0 to 1"},
        {R"({"SFXVolume": -0.1})", "SFXVolume"},
        {R"({"SFXVolume": null})", "SFXVolume"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(kravok::GameSettings::Parse(c.json, "GameSettings.json", &error)) << c.json;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.json << " -> " << error;
        EXPECT_NE(error.find("GameSettings.json"), std::string::npos) << error;
    }
}

TEST(GameSettings, TheResourceFallsBackToDefaultsOnABrokenFile) {
    const auto dir = std::filesystem::temp_directory_path() / "kravok_settings_test";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "GameSettings.json") << R"({"timeScale": "slow"})"; }
    engine::World world(engine::WorldOptions{1, {dir, {}, {}}});
    kravok::GameSettings::Register(world);
    engine::LogCapture log;
    auto s = kravok::GameSettings::Load(world);
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->timeScale, 1.0f);
    EXPECT_TRUE(log.contains("timeScale"));
    std::filesystem::remove_all(dir);
}

TEST(GameSettings, TheShippedFileReads) {
    testing_support::TestWorld world;
    kravok::GameSettings::Register(world);
    engine::LogCapture log;
    auto s = kravok::GameSettings::Load(world);
    ASSERT_TRUE(s);
    EXPECT_EQ(log.records().size(), 0u);
    EXPECT_FLOAT_EQ(s->timeScale, 1.0f);
}

}  // namespace
