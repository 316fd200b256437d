/*
 * Puts the arena level parser to the test from both sides: the asset file in the default folder
 * must be accepted, and a small text with one piece changed must be refused. level_with holds that
 * small text and swaps a piece in it, and the parameter list calls it to build its cases before
 * any test body runs. The refusals mean something just because a separate test shows the unchanged
 * text is accepted. Each refusal is judged by its error string, which must start with the file
 * name passed to the parser and contain the words given with the case.
 */
#include "content/tuning/arena_level_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/paths.h"
#include "platform/core/resources.h"

namespace {

// A stream that did not open gives no characters, so the returned text is then empty and goes to
// the parser like any other; nothing is reported here.
std::string shipped_file() {
    std::ifstream in(engine::default_asset_folder() / "arena_level.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ArenaLevelData, TheShippedFileReads) {
    std::string error;
    auto level = content::parse_arena_level(shipped_file(), "arena_level.json", &error);
    // An ASSERT, as the lines below dereference the result. The same goes for each weapon lookup,
    // which is tested for null before its fields are read.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->waves.size(), 2u);
    ASSERT_NE(level->weapon("Bat"), nullptr);
    EXPECT_EQ(level->weapon("Bat")->wears, kravok::DEGENERATETYPE::DEGENERATEONHIT);
    ASSERT_NE(level->weapon("Bottle"), nullptr);
    EXPECT_EQ(level->weapon("Bottle")->timesToUse, 1);
    ASSERT_NE(level->weapon("ThrowingKnife"), nullptr);
    EXPECT_EQ(level->weapon("ThrowingKnife")->animTrigger, "WeaponThrow");
    EXPECT_FALSE(level->spawnPoints.empty());
}

// A small valid file, with one piece replaced in each malformed case.
std::string level_with(const std::string& from, const std::string& to) {
    std::string text = R"({
      "weapons": [{"name": "Bat", "wears": "hit", "timesToUse": 3, "damage": 2,
                   "animTrigger": "WeaponSwing", "CollSize": 1, "collDistance": 1,
                   "collHeight": 1, "color": [1, 0.5, 0]}],
      "projectileSpeed": 12, "healthRestore": 5, "pickUpRange": 1, "crateDropChance": 50,
      "waves": [{"gateX": 10, "enemies": [{"template": "EnemyBrawler", "x": 5, "z": 0}]}],
      "maxAttackers": 2,
      "spawner": {"waves": 1, "initialEnemies": 0,
                  "pointsAroundFighter": [{"template": "EnemyBrawler", "x": 20, "z": 0}]},
      "crates": [{"x": 3, "z": 1}],
      "weaponPickups": [{"weapon": "Bat", "x": 2, "z": 0}],
      "healthPickups": []
    })";
    if (!from.empty()) {
        // The match is exact, spaces included, and takes the first hit: "x": 5 finds the enemy in
        // the wave, as the spawner's point has "x": 20. Reordering or respacing the text above can
        // change what a case replaces.
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // replace would throw on npos, so a piece that is not found is reported above and the text
        // comes back unchanged, still valid.
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

TEST(ArenaLevelData, TheBaseOfTheMalformedCasesIsValid) {
    std::string error;
    EXPECT_TRUE(content::parse_arena_level(level_with("", ""), "t.json", &error)) << error;
}

struct MalformedLevel {
    const char* name;
    std::string text;
    const char* error_mentions;
};

class ArenaLevelMalformed : public ::testing::TestWithParam<MalformedLevel> {};

// Every case uses the file name t.json, which the parser must put at the very start of its
// message.
TEST_P(ArenaLevelMalformed, IsRefusedWithAnErrorNamingTheFileAndField) {
    const MalformedLevel& c = GetParam();
    std::string error;
    EXPECT_FALSE(content::parse_arena_level(c.text, "t.json", &error));
    // With a start position of 0, rfind can match at the front alone, so 0 means the error begins
    // with the name; a name further in gives npos.
    EXPECT_EQ(error.rfind("t.json", 0), 0u) << error;
    EXPECT_NE(error.find(c.error_mentions), std::string::npos) << error;
}

// The numbers fail for different reasons: 1e38 still fits a float but lies outside 0 to 1, while
// 1e300 is beyond a float's range. The last argument turns each case's name into the test's
// suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaLevelMalformed,
    ::testing::Values(
        MalformedLevel{"Empty", "", "t.json"},
        MalformedLevel{"NotJson", "{\"weapons\": [", "t.json"},
        MalformedLevel{"TopIsAnArray", "[1, 2]", "object"},
        MalformedLevel{"NoWeapons", level_with("\"weapons\"", "\"weaponz\""), "weapons"},
        MalformedLevel{"UnknownWear", level_with("\"hit\"", "\"sometimes\""), "wears"},
        MalformedLevel{"ZeroUses", level_with("\"timesToUse\": 3", "\"timesToUse\": 0"),
                       "timesToUse"},
        MalformedLevel{"UsesAsText", level_with("\"timesToUse\": 3", "\"timesToUse\": \"3\""),
                       "timesToUse"},
        MalformedLevel{"ShortColour", level_with("[1, 0.5, 0]", "[1, 0.5]"), "color"},
        MalformedLevel{"HugeColour", level_with("[1, 0.5, 0]", "[1, 1e38, 0]"),
                       "color: expected three numbers from 0 to 1"},
        MalformedLevel{"NegativeColour", level_with("[1, 0.5, 0]", "[1, 0.5, -0.1]"), "color"},
        MalformedLevel{"NegativeSpeed",
                       level_with("\"projectileSpeed\": 12", "\"projectileSpeed\": -3"),
                       "projectileSpeed"},
        MalformedLevel{"HugeSpeed",
                       level_with("\"projectileSpeed\": 12", "\"projectileSpeed\": 1e300"),
                       "projectileSpeed"},
        MalformedLevel{"DropChanceOver100",
                       level_with("\"crateDropChance\": 50", "\"crateDropChance\": 150"),
                       "crateDropChance"},
        MalformedLevel{"PositionFarAway", level_with("\"x\": 5", "\"x\": 1e9"), "x"},
        MalformedLevel{"EnemyWithoutTemplate",
                       level_with("\"template\": \"EnemyBrawler\", \"x\": 5", "\"x\": 5"),
                       "template"},
        MalformedLevel{"NoAttackers", level_with("\"maxAttackers\": 2", "\"maxAttackers\": 0"),
                       "maxAttackers"},
        MalformedLevel{"SpawnerWithoutPoints",
                       level_with("[{\"template\": \"EnemyBrawler\", \"x\": 20, \"z\": 0}]", "[]"),
                       "pointsAroundFighter"},
        MalformedLevel{"PickupOfUnknownWeapon",
                       level_with("{\"weapon\": \"Bat\"", "{\"weapon\": \"Sword\""), "Sword"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
