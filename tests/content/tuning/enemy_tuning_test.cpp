// The enemy numbers file: the program's built-in copy is the shipped file
// and gives every field; an asset file is read over it; malformed files are
// refused with a message naming the field; a bad number over a built-in
// enemy is logged and mended.
#include "content/tuning/enemy_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "support/test_world.h"

namespace {

using content::EnemyTuning;

// Parses the text over the built-in enemies, so an entry named like one of them may leave fields
// out. Passing nullptr as the base, as the first test does, takes that help away. The base is a
// local that lives just as long as the call.
std::optional<content::Enemies> overlay_enemies(const std::string& text, std::string* error) {
    const content::Enemies built_in = content::builtin_enemy_tuning();
    return content::parse_enemy_tuning(text, "enemies.json", &built_in, error);
}

TEST(EnemyTuning, TheBuiltInCopyIsTheShippedFileAndGivesEveryField) {
    engine::Resources resources;
    resources.set_asset_root(engine::default_asset_folder());
    auto text = resources.read_text(content::kEnemiesFile);
    ASSERT_TRUE(text);
    // The whole text is compared, so even a change of spacing in one copy and not the other fails
    // here.
    EXPECT_EQ(engine::builtin_data(content::kEnemiesFile), *text);
    std::string error;
    // With no base there is nothing to fill a gap from, so success shows that the file itself
    // gives each required field.
    auto parsed = content::parse_enemy_tuning(*text, "enemies.json", nullptr, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->size(), 3u);
}

TEST(EnemyTuning, AnEntryGivesOnlyWhatDiffersFromTheBuiltInEnemy) {
    std::string error;
    // EnemyKicker exists among the built-in enemies and changes one number. EnemyNew does not, so
    // it spells its numbers out; it still leaves out bulk, accent, detail and the attack's
    // knockDown, and must be accepted without them.
    auto parsed = overlay_enemies(R"({"enemies": [{"name": "EnemyKicker", "walkSpeed": 4.25},
        {"name": "EnemyNew", "color": [1, 1, 1], "scale": 1, "walkSpeed": 1, "walkBackwardSpeed": 1,
         "rotationSpeed": 1, "lookaheadDistance": 0.3, "attackRangeDistance": 1,
         "closeRangeDistance": 2, "midRangeDistance": 3, "farRangeDistance": 4,
         "RangeMarging": 1, "sightDistance": 9, "zSpreadMultiplier": 1, "attackInterval": 1,
         "PickRandomAttack": false, "AttackPlayerAirborne": false, "hitZRange": 2,
         "hitRecoveryTime": 0.4, "standUpTime": 1, "defendChance": 0,
         "canDefendDuringAttack": false, "KnockdownTimeout": 1, "KnockdownUpForce": 5,
         "KnockbackForce": 4,
         "attacks": [{"animTrigger": "Attack1", "damage": 1, "duration": 0.5,
                      "CollSize": 1, "collDistance": 1, "collHeight": 1}]}]})",
                                  &error);
    ASSERT_TRUE(parsed) << error;
    const auto built_in = content::builtin_enemy_tuning();
    // Results follow the order of the file, not of the built-in list: the kicker is entry 0 here
    // but is compared with built_in[1]. Moving an enemy in the shipped file breaks that pairing.
    const EnemyTuning& kicker = (*parsed)[0];
    EXPECT_FLOAT_EQ(kicker.actions.walkSpeed, 4.25f);
    EXPECT_FLOAT_EQ(kicker.actions.attackInterval, built_in[1].actions.attackInterval);
    // The entry gives no attacks at all, which keeps the built-in ones; an attacks list that is
    // present but empty is refused in the next test.
    EXPECT_EQ(kicker.attacks.size(), built_in[1].attacks.size());
    EXPECT_FLOAT_EQ((*parsed)[1].actions.sightDistance, 9.0f);
    // The attack in the text does not mention knockDown, so this checks the default.
    EXPECT_FALSE((*parsed)[1].attacks.front().knockDown);
}

TEST(EnemyTuning, MalformedFilesAreRefusedWithTheField) {
    const std::string good_attack = R"({"animTrigger": "Attack1", "damage": 1, "duration": 0.5,
        "CollSize": 1, "collDistance": 1, "collHeight": 1})";
    // Wraps the pieces in an EnemyBrawler entry, whose other fields come from the built-in one,
    // leaving the piece under test as the only trouble. fields must bring its own leading comma: ,
    // "walkspeed": 2 lands between the name and the attacks.
    auto one = [&](const std::string& fields, const std::string& attacks) {
        return std::string(R"({"enemies": [{"name": "EnemyBrawler")") + fields +
               R"(, "attacks": [)" + attacks + "]}]}";
    };
    // Completes an attack with three good collision numbers, so a row spells out just the fields
    // it is about. The CollSize row is written in full because this would add a second CollSize.
    auto record = [](const std::string& fields) {
        return "{" + fields + R"(, "CollSize": 1, "collDistance": 1, "collHeight": 1})";
    };
    // Each text, and a part of the message it must give.
    const std::string texts[][2] = {
        {"", ""},
        {"[]", "enemies"},
        {"{}", "enemies"},
        {R"({"enemies": []})", "at least one enemy"},
        {R"({"enemies": [{"attacks": []}]})", "name"},
        {R"({"enemies": [{"name": "", "attacks": []}]})", "name"},
        {R"({"enemies": [{"name": "EnemyNew", "attacks": [)" + good_attack + "]}]}", "missing"},
        {one("", ""), "at least one attack"},
        {one(R"(, "walkspeed": 2)", good_attack), "walkspeed"},
        {one("", record(R"("animTrigger": "Punch1", "damage": 1, "duration": 0.5)")),
         "animTrigger"},
        {one("", record(R"("damage": 1, "duration": 0.5)")), "animTrigger"},
        {one("", record(R"("animTrigger": "Attack1", "damage": -3, "duration": 0.5)")), "damage"},
        {one("", record(R"("animTrigger": "Attack1", "damage": 1.5, "duration": 0.5)")), "damage"},
        {one("", record(R"("animTrigger": "Attack1", "damage": 1)")), "duration"},
        {one("", record(R"("animTrigger": "Attack1", "damage": 1, "duration": 0)")), "duration"},
        {one("", R"({"animTrigger": "Attack1", "damage": 1, "duration": 0.5, "CollSize": 1e40,
                    "collDistance": 1, "collHeight": 1})"),
         "CollSize"},
        {one("", "7"), "attacks"},
        {R"({"enemies": [{"name": "EnemyBrawler"}, {"name": "EnemyBrawler"}]})", "used twice"},
        {R"({"enemies": [{"name": "A", "attacks": [)" + good_attack, ""},
    };
    // Unlike a bad number on the enemy itself, a bad field inside an attack refuses the whole
    // file: damage 1.5 or a missing duration gives no enemies at all. Each message must hold both
    // the file name and the row's own words.
    for (const auto& c : texts) {
        SCOPED_TRACE(c[0]);
        std::string error;
        EXPECT_FALSE(overlay_enemies(c[0], &error));
        EXPECT_NE(error.find("enemies.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c[1]), std::string::npos) << error;
    }
}

// Over a built-in enemy a bad number of its own is one logged line (file,
// field, range) and the built-in value; its other numbers still count.
TEST(EnemyTuning, ABadNumberOverTheBuiltInEnemyIsLoggedAndKeepsTheBuiltInValue) {
    const content::Enemies built_in = content::builtin_enemy_tuning();
    const EnemyTuning& brawler = built_in[0];
    // The comparisons below read entry 0 as the brawler, so a reordered built-in list stops the
    // test here.
    ASSERT_EQ(brawler.name, "EnemyBrawler");
    // One row is one bad value. value is pasted into the JSON as it stands, so strings carry their
    // own quotes; expect is the message after the entry's prefix; read fetches the field as a
    // double, with booleans and the detail text mapped to 1 or 0, so that one comparison serves
    // all rows.
    struct Case {
        const char* field;
        const char* value;
        const char* expect;
        std::function<double(const EnemyTuning&)> read;
    } cases[] = {
        {"walkSpeed", "-1", "walkSpeed: expected a number from 0 to 20",
         [](const EnemyTuning& e) { return e.actions.walkSpeed; }},
        {"walkSpeed", "\"fast\"", "walkSpeed: expected a number, found a string",
         [](const EnemyTuning& e) { return e.actions.walkSpeed; }},
        {"defendChance", "101", "defendChance: expected a number from 0 to 100",
         [](const EnemyTuning& e) { return e.actions.defendChance; }},
        {"lookaheadDistance", "6", "lookaheadDistance: expected a number from 0 to 5",
         [](const EnemyTuning& e) { return e.actions.lookaheadDistance; }},
        {"scale", "0", "scale: expected a number from 0.5 to 2",
         [](const EnemyTuning& e) { return e.scale; }},
        {"color", "[1, 0]", "color: expected three numbers from 0 to 1",
         [](const EnemyTuning& e) { return e.color.r; }},
        {"color", "[1, 0, 2]", "color: expected three numbers from 0 to 1",
         [](const EnemyTuning& e) { return e.color.b; }},
        {"PickRandomAttack", "1", "PickRandomAttack: expected a boolean, found a number",
         [](const EnemyTuning& e) { return e.actions.PickRandomAttack ? 1.0 : 0.0; }},
        {"bulk", "3", "bulk: expected a number from 0.6 to 1.8",
         [](const EnemyTuning& e) { return e.bulk; }},
        {"accent", "[1, 1, -1]", "accent: expected three numbers from 0 to 1",
         [](const EnemyTuning& e) { return e.accent.b; }},
        {"detail", "\"cape\"", "detail: expected none, gloves, headband or belt",
         [](const EnemyTuning& e) { return e.detail == "gloves" ? 1.0 : 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        // For the first row this gives {"enemies": [{"name": "EnemyBrawler", "walkSpeed": -1,
        // "attackInterval": 2.5}]}. The good attackInterval comes after the bad field, to show
        // that reading goes on past it.
        const std::string text = std::string(R"({"enemies": [{"name": "EnemyBrawler", ")") +
                                 c.field + "\": " + c.value + R"(, "attackInterval": 2.5}]})";
        // Made anew for each row and before the parse, so the count of one record below covers
        // this row alone.
        engine::LogCapture log;
        std::string error;
        auto enemies = overlay_enemies(text, &error);
        // The parse must succeed here: the bad field is mended and does not refuse the file, which
        // is the difference from the malformed texts above.
        ASSERT_TRUE(enemies) << error;
        ASSERT_EQ(log.records().size(), 1u);
        EXPECT_NE(log.records()[0].text.find(std::string("enemies.json: enemies[0].") + c.expect),
                  std::string::npos)
            << log.records()[0].text;
        EXPECT_NE(log.records()[0].text.find("the built-in value is used"), std::string::npos);
        // Exact equality is right, since both sides should be the same stored value widened to
        // double, with no arithmetic in between.
        EXPECT_DOUBLE_EQ(c.read((*enemies)[0]), c.read(brawler));
        EXPECT_FLOAT_EQ((*enemies)[0].actions.attackInterval, 2.5f);
    }
}

TEST(EnemyTuning, ABrokenFileFallsBackToTheBuiltInNumbers) {
    testing_support::TestWorld world;
    const auto dir = std::filesystem::temp_directory_path() / "kravok_enemy_tuning_test";
    // A folder left from an earlier run is accepted, and opening the file for writing empties it,
    // so old contents do not matter.
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "enemies.json") << R"({"enemies": [{"name": 5}]})"; }
    // The stream above was a temporary, closed at the end of its statement, so the text is on disk
    // before the load reads it. The root must be set before that load.
    world.resources().set_asset_root(dir);
    engine::LogCapture log;
    auto tuning = content::load_enemy_tuning(world);
    // The file is refused as a whole because a name must be a string, yet the loader still returns
    // a full set: three enemies, with the first one's walkSpeed as built in.
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->size(), 3u);
    EXPECT_FLOAT_EQ((*tuning)[0].actions.walkSpeed,
                    content::builtin_enemy_tuning()[0].actions.walkSpeed);
    // The fallback must not be silent: the log has to name the file and say that the built-in
    // numbers are in use.
    EXPECT_TRUE(log.contains("enemies.json"));
    EXPECT_TRUE(log.contains("built-in enemy numbers"));
    std::filesystem::remove_all(dir);
}

}  // namespace
