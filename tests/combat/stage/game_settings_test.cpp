// The settings file: good files, malformed ones, and the resource's fallback.
#include "combat/stage/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_world.h"

namespace {

// The first text sets every field to something other than its built-in value, so a field that was
// skipped would show. An empty object is valid and gives the built-in values throughout.
TEST(GameSettings, ReadsEveryFieldAndTheBuiltInValuesForTheMissingOnes) {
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

    // The built-in values are the shipped file's.
    auto d = kravok::GameSettings::Parse("{}", "t", &error);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->timeScale, 1.0f);
    EXPECT_EQ(d->framerate, 60);
    EXPECT_FALSE(d->showFPSCounter);
    EXPECT_FLOAT_EQ(d->MusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(d->SFXVolume, 0.9f);
}

// The first two texts are not complete JSON; the other two are valid JSON but not an object. All
// are refused outright, because there are no fields to fall back on one by one.
TEST(GameSettings, TextThatIsNoObjectIsRefusedNamingTheFile) {
    for (const char* json : {"", "{", "[1, 2]", "\"fast\""}) {
        std::string error;
        EXPECT_FALSE(kravok::GameSettings::Parse(json, "GameSettings.json", &error)) << json;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the file name.
        EXPECT_EQ(error.rfind("GameSettings.json", 0), 0u) << json << " -> " << error;
    }
}

// One bad value costs that value only: one line naming the file, the field
// and its range, the built-in value in its place, every other field read.
TEST(GameSettings, ABadValueIsLoggedAndTheBuiltInValueStandsIn) {
    // The fallbacks are compared with the built-in settings themselves, so this test does not
    // repeat their numbers.
    const kravok::GameSettings& built_in = kravok::GameSettings::BuiltIn();
    // A framerate of 0 lies between -1 and 1000 and is still refused, since only -1 or 1 to 1000
    // will do. That is why it has a different message from 2.5 and 100000, which fail the type and
    // range check.
    struct Case {
        const char* field;
        const char* value;
        const char* expect;
    } cases[] = {
        {"timeScale", "\"1\"", "timeScale: expected a number, found a string"},
        {"timeScale", "0", "timeScale: expected a number from 0.01 to 100"},
        {"timeScale", "1e9", "timeScale: expected a number from 0.01 to 100"},
        {"timeScale", "-2", "timeScale: expected a number from 0.01 to 100"},
        {"framerate", "0", "framerate: expected -1 or a whole number from 1 to 1000"},
        {"framerate", "2.5", "framerate: expected a whole number from -1 to 1000"},
        {"framerate", "100000", "framerate: expected a whole number from -1 to 1000"},
        {"showFPSCounter", "1", "showFPSCounter: expected a boolean, found a number"},
        {"MusicVolume", "1.5", "MusicVolume: expected a number from 0 to 1"},
        {"MusicVolume", "1e38", "MusicVolume: expected a number from 0 to 1"},
        {"SFXVolume", "-0.1", "SFXVolume: expected a number from 0 to 1"},
        {"SFXVolume", "null", "SFXVolume: expected a number, found null"},
    };
    for (const Case& c : cases) {
        // Every other field is given a value of its own, so it shows it was read.
        std::string json = "{";
        // Each good value differs from the built-in one: 0.5 against 1, 30 against 60, true
        // against false, 0.25 against 0.7 and 0.5 against 0.9. A field that wrongly fell back
        // would therefore be noticed.
        const std::pair<const char*, const char*> good[] = {{"timeScale", "0.5"},
                                                            {"framerate", "30"},
                                                            {"showFPSCounter", "true"},
                                                            {"MusicVolume", "0.25"},
                                                            {"SFXVolume", "0.5"}};
        // Builds the object with the bad value in place of the good one, so each key appears once.
        // For the framerate case 2.5 the text starts {"timeScale": 0.5,"framerate": 2.5, and goes
        // on with good values. The names are compared as std::string because comparing two char
        // pointers would compare addresses.
        for (const auto& [field, value] : good)
            json += std::string("\"") + field +
                    "\": " + (std::string(field) == c.field ? c.value : value) + ",";
        // Every field leaves a comma behind it; the last one is overwritten with the closing
        // brace, as JSON allows no trailing comma.
        json.back() = '}';
        engine::LogCapture log;
        std::string error;
        auto s = kravok::GameSettings::Parse(json, "GameSettings.json", &error);
        ASSERT_TRUE(s) << json << " -> " << error;
        // One line in all, so the four good fields are read without complaint.
        ASSERT_EQ(log.records().size(), 1u) << json;
        const std::string& line = log.records()[0].text;
        EXPECT_NE(line.find(std::string("GameSettings.json: ") + c.expect), std::string::npos)
            << line;
        EXPECT_NE(line.find("the built-in value is used"), std::string::npos) << line;
        const std::string field = c.field;
        // In each of these five checks the built-in value is expected only when that field is the
        // one under test, and the good value from the list above otherwise.
        EXPECT_FLOAT_EQ(s->timeScale, field == "timeScale" ? built_in.timeScale : 0.5f);
        EXPECT_EQ(s->framerate, field == "framerate" ? built_in.framerate : 30);
        EXPECT_EQ(s->showFPSCounter, field == "showFPSCounter" ? built_in.showFPSCounter : true);
        EXPECT_FLOAT_EQ(s->MusicVolume, field == "MusicVolume" ? built_in.MusicVolume : 0.25f);
        EXPECT_FLOAT_EQ(s->SFXVolume, field == "SFXVolume" ? built_in.SFXVolume : 0.5f);
    }
}

// Goes through the world's resource loading and not through Parse directly, with a data folder
// that holds only the broken file.
TEST(GameSettings, TheResourceFallsBackToDefaultsOnABrokenFile) {
    const auto dir = std::filesystem::temp_directory_path() / "kravok_settings_test";
    // Does nothing if the folder is still there from an earlier run, and opening the file for
    // writing replaces its old contents.
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "GameSettings.json") << R"({"timeScale": "slow"})"; }
    engine::World world(engine::WorldOptions{1, {dir, {}, {}}});
    // Loading goes through the world, so the settings type has to be registered with this world
    // first.
    kravok::GameSettings::Register(world);
    engine::LogCapture log;
    auto s = kravok::GameSettings::Load(world);
    ASSERT_TRUE(s);
    // The built-in time scale, in place of the string in the file. The resource is still
    // delivered, so callers get usable settings and the problem shows up in the log.
    EXPECT_FLOAT_EQ(s->timeScale, 1.0f);
    EXPECT_TRUE(log.contains("timeScale"));
    std::filesystem::remove_all(dir);
}

// Guards the file that comes with the game: a bad value in it would not make loading fail, only
// log a line and use the built-in value. The empty log is therefore the real check here.
TEST(GameSettings, TheShippedFileReads) {
    testing_support::TestWorld world;
    kravok::GameSettings::Register(world);
    // Capturing starts after the world is set up, so only lines logged from the load onwards are
    // counted.
    engine::LogCapture log;
    auto s = kravok::GameSettings::Load(world);
    ASSERT_TRUE(s);
    EXPECT_EQ(log.records().size(), 0u);
    EXPECT_FLOAT_EQ(s->timeScale, 1.0f);
}

}  // namespace
