// The numbered level files: every shipped level is sound and playable as
// its number promises, and a broken file is one log line and level 1.
#include "content/tuning/level_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "combat/units/health_system.h"
#include "content/tuning/arena_level_data.h"
#include "content/tuning/enemy_tuning.h"
#include "platform/core/log.h"
#include "support/test_world.h"

namespace {

using content::LevelData;

// Levels are numbered from 1 but the vector starts at 0, so level n sits at index n - 1 in the
// tests below.
std::vector<LevelData> shipped_levels() {
    std::vector<LevelData> levels;
    for (int n = 1; n <= content::kLevelCount; ++n) levels.push_back(content::builtin_level(n));
    return levels;
}

// How hard a level is, roughly: every enemy's hit points, times how often
// they strike, with more at once counting for more.
float difficulty(const LevelData& level, int number) {
    // The boss is taken to be one of enemy_count() already, so only his hit points above an
    // ordinary enemy's are added. With 100 hit points each, four enemies, a boss of 300,
    // aggression 1 and two attackers this gives (400 + 200) * 1 * 1.25 = 750.
    const float hp = static_cast<float>(kravok::HealthSystem::EnemyHpForLevel(number));
    const float boss = level.has_boss() ? static_cast<float>(level.boss.hitPoints) - hp : 0;
    return (hp * static_cast<float>(level.enemy_count()) + boss) * level.aggression *
           (1 + 0.25f * static_cast<float>(level.maxAttackers - 1));
}

TEST(LevelFiles, EveryShippedLevelIsSoundAndPlacesWhatExists) {
    std::set<std::string> enemies;
    for (const content::EnemyTuning& e : content::builtin_enemy_tuning()) enemies.insert(e.name);
    const content::ArenaLevelData items = content::builtin_arena_level();
    std::set<std::string> themes;
    const std::vector<LevelData> levels = shipped_levels();
    for (int n = 1; n <= content::kLevelCount; ++n) {
        SCOPED_TRACE(content::level_file_name(n));
        const LevelData& level = levels[static_cast<std::size_t>(n - 1)];
        // A level without a name is how a file that is absent or did not parse shows itself here.
        // The test stops at once, since checks on such a level would say nothing.
        ASSERT_FALSE(level.name.empty()) << "the file is not compiled in or did not parse";
        EXPECT_GT(level.enemy_count(), 0);
        themes.insert(level.theme);
        // Placements refer to enemies by name only, so a misspelt name is caught by looking it up
        // among the built-in enemies. The spawner's points use the same names, while weapon
        // pickups are looked up in the arena's items.
        for (const content::WaveLayout& w : level.waves)
            for (const content::Placement& p : w.enemies)
                EXPECT_TRUE(enemies.count(p.what)) << p.what;
        for (const content::Placement& p : level.spawner.points)
            EXPECT_TRUE(enemies.count(p.what)) << p.what;
        for (const content::Placement& p : level.weaponPickups)
            EXPECT_TRUE(items.weapon(p.what)) << p.what;
    }
    EXPECT_GE(themes.size(), 5u) << "21 levels in at least five places";
}

TEST(LevelFiles, TheFirstThreeTeachOneKindAtATimeAgainstOneAttacker) {
    const std::vector<LevelData> levels = shipped_levels();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const LevelData& level = levels[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(level.maxAttackers, 1);
        EXPECT_LE(level.enemy_count(), 3);
        EXPECT_LT(level.aggression, 1.0f);
        EXPECT_FALSE(level.healthPickups.empty());
        // One kind is required within a wave, not across the level: each enemy is compared with
        // the first of its own wave. An empty wave never reaches the index.
        for (const content::WaveLayout& w : level.waves)
            for (const content::Placement& p : w.enemies) EXPECT_EQ(p.what, w.enemies[0].what);
    }
}

TEST(LevelFiles, DifficultyRisesAndTenTwentyAndTwentyOneEndWithABoss) {
    const std::vector<LevelData> levels = shipped_levels();
    for (int n = 2; n <= content::kLevelCount; ++n) {
        SCOPED_TRACE(n);
        // The rise is strict and boss levels take part in it, so level 11 must be harder than
        // level 10 with its boss. Changing one level's numbers can therefore break the pair on
        // either side of it.
        EXPECT_GT(difficulty(levels[static_cast<std::size_t>(n - 1)], n),
                  difficulty(levels[static_cast<std::size_t>(n - 2)], n - 1));
    }
    const content::Enemies enemies = content::builtin_enemy_tuning();
    for (int n = 1; n <= content::kLevelCount; ++n) {
        SCOPED_TRACE(n);
        const LevelData& level = levels[static_cast<std::size_t>(n - 1)];
        const bool boss_level = n == 10 || n == 20 || n == 21;
        // Checked in both directions: a missing boss fails, and so does a boss on any other level.
        ASSERT_EQ(level.has_boss(), boss_level);
        if (!boss_level) continue;
        // The boss waits in the last wave, and nothing comes after it.
        const auto& last = level.waves.back().enemies;
        auto boss = std::find_if(last.begin(), last.end(), [](auto& p) { return p.boss; });
        // The boss is read through this iterator below, so the test must stop if no placement in
        // the last wave is marked.
        ASSERT_NE(boss, last.end());
        EXPECT_EQ(boss->what, "EnemyHeavy");
        EXPECT_EQ(level.spawner.waves + level.spawner.initialEnemies, 0);
        // The boss needs more than twice an ordinary enemy's hit points at the same level: against
        // 100, a boss of 200 fails and 201 passes.
        EXPECT_GT(level.boss.hitPoints, 2 * kravok::HealthSystem::EnemyHpForLevel(n));
        EXPECT_GT(level.boss.scale, 1.2f);
        for (const content::EnemyTuning& e : enemies)
            EXPECT_FALSE(e.color == level.boss.color) << "the boss has a colour of his own";
    }
}

// A temporary asset root for level files. It also makes the levels folder, because level file
// names carry that folder (levels/07.json) and opening a file for writing does not create one.
struct LevelAssetFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("kravok_level_data_" + std::to_string(::getpid()));
    LevelAssetFolder() { std::filesystem::create_directories(dir / "levels"); }
    ~LevelAssetFolder() { std::filesystem::remove_all(dir); }
    void write(int number, const std::string& text) const {
        std::ofstream(dir / content::level_file_name(number)) << text;
    }
};

// Level 7's shipped file with one piece of it replaced.
std::string level7_with(const std::string& from, const std::string& to) {
    std::string text(*engine::builtin_data(content::level_file_name(7)));
    const std::size_t at = text.find(from);
    // Only the first match is replaced. If the shipped file no longer holds the piece, this check
    // names it, and the replace that follows throws because its position lies past the end of the
    // text.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(LevelFiles, AMalformedFileIsOneLogLineNamingFileAndFieldAndLevelOne) {
    // Each text is level 7 with one fault, apart from the first, which is cut-off JSON. Removing
    // the theme takes its comma along, so the JSON stays valid and only the field is missing. The
    // stageLength case puts a 9 before the digits, so 36 would read as 936. The misspelt
    // maxAttackers is reported as the proper field missing.
    const struct {
        std::string text;
        const char* names;  // the field (or the fault) the line must name
    } cases[] = {
        {"{\"name\": ", "levels/07.json"},
        {level7_with("\"theme\": \"night_market\",", ""), "theme"},
        {level7_with("\"night_market\"", "\"moon\""), "theme"},
        {level7_with("\"aggression\": 0.8", "\"aggression\": 9"), "aggression"},
        {level7_with("\"maxAttackers\"", "\"maxAtackers\""), "maxAttackers: missing"},
        {level7_with("\"stageLength\": ", "\"stageLength\": 9"), "stageLength"},
        {level7_with("\"gateX\": -16.2", "\"gateX\": -160.2"), "beyond the far end wall"},
        {level7_with("\"z\": 0.8}", "\"z\": 7.5}"), "z"},
        {level7_with("\"template\": \"EnemyKicker\"", "\"template\": 3"), "template"},
        {level7_with("\"z\": 0.8}", "\"z\": 0.8, \"boss\": true}"), "boss"},
        {level7_with("\"pointsAroundFighter\"", "\"points\""), "points"},
    };
    for (const auto& c : cases) {
        // The texts are nearly whole level files, so the trace shows only their first 120
        // characters.
        SCOPED_TRACE(c.text.substr(0, 120));
        LevelAssetFolder folder;
        folder.write(7, c.text);
        // A world reads a level file once, so each case needs a world of its own to have its text
        // read at all.
        testing_support::TestWorld world;
        world.resources().set_asset_root(folder.dir);
        engine::LogCapture log;
        auto level = content::load_level(world, 7);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->name, content::builtin_level(1).name);
        ASSERT_EQ(log.count(engine::LogLevel::Error, "level 7 plays the built-in level 1"), 1);
        EXPECT_TRUE(log.contains("levels/07.json"));
        EXPECT_TRUE(log.contains(c.names)) << log.records().back().text;
        // The second load in the same world must not add another error line, which the count after
        // it checks.
        content::load_level(world, 7);
        EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 1) << "read once per world";
    }
}

TEST(LevelFiles, AMissingFileIsLevelOneAndAGoodOneIsRead) {
    LevelAssetFolder folder;
    // The name is changed so that the result can be told from the built-in level 7; otherwise a
    // load that ignored the folder would pass too.
    folder.write(7, level7_with("\"Lantern Alley\"", "\"Moth Alley\""));
    testing_support::TestWorld world;
    world.resources().set_asset_root(folder.dir);
    engine::LogCapture log;
    EXPECT_EQ(content::load_level(world, 7)->name, "Moth Alley");
    // Counted before the next load, which is meant to log an error.
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);
    // The folder holds no file for 22, a number past the shipped levels, so level 1 stands in for
    // it.
    EXPECT_EQ(content::load_level(world, 22)->name, content::builtin_level(1).name);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "levels/22.json could not be read"), 1);
}

}  // namespace
