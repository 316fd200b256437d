// The enemy numbers file: the shipped file reads back as the built-in
// numbers, and malformed files are refused with a message naming the field.
#include "content/tuning/enemy_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "support/test_world.h"

namespace {

using content::EnemyTuning;

void expect_same(const EnemyTuning& a, const EnemyTuning& b) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_FLOAT_EQ(a.color.r, b.color.r);
    EXPECT_FLOAT_EQ(a.color.g, b.color.g);
    EXPECT_FLOAT_EQ(a.color.b, b.color.b);
    const float fa[] = {a.scale,
                        a.walkSpeed,
                        a.walkBackwardSpeed,
                        a.attackRangeDistance,
                        a.closeRangeDistance,
                        a.midRangeDistance,
                        a.farRangeDistance,
                        a.RangeMarging,
                        a.sightDistance,
                        a.attackInterval,
                        a.rotationSpeed,
                        a.hitRecoveryTime,
                        a.standUpTime,
                        a.hitZRange,
                        a.defendChance,
                        a.lookaheadDistance,
                        a.KnockdownTimeout,
                        a.KnockdownUpForce,
                        a.KnockbackForce,
                        a.zSpreadMultiplier};
    const float fb[] = {b.scale,
                        b.walkSpeed,
                        b.walkBackwardSpeed,
                        b.attackRangeDistance,
                        b.closeRangeDistance,
                        b.midRangeDistance,
                        b.farRangeDistance,
                        b.RangeMarging,
                        b.sightDistance,
                        b.attackInterval,
                        b.rotationSpeed,
                        b.hitRecoveryTime,
                        b.standUpTime,
                        b.hitZRange,
                        b.defendChance,
                        b.lookaheadDistance,
                        b.KnockdownTimeout,
                        b.KnockdownUpForce,
                        b.KnockbackForce,
                        b.zSpreadMultiplier};
    for (std::size_t i = 0; i < std::size(fa); ++i) EXPECT_FLOAT_EQ(fa[i], fb[i]) << "field " << i;
    EXPECT_EQ(a.canDefendDuringAttack, b.canDefendDuringAttack);
    EXPECT_EQ(a.AttackPlayerAirborne, b.AttackPlayerAirborne);
    EXPECT_EQ(a.PickRandomAttack, b.PickRandomAttack);
    ASSERT_EQ(a.attacks.size(), b.attacks.size());
    for (std::size_t i = 0; i < a.attacks.size(); ++i) {
        const auto &x = a.attacks[i], &y = b.attacks[i];
        EXPECT_EQ(x.animTrigger, y.animTrigger);
        EXPECT_EQ(x.damage, y.damage);
        EXPECT_FLOAT_EQ(x.duration, y.duration);
        EXPECT_EQ(x.hitSFX, y.hitSFX);
        EXPECT_EQ(x.knockDown, y.knockDown);
        EXPECT_FLOAT_EQ(x.CollSize, y.CollSize);
        EXPECT_FLOAT_EQ(x.collDistance, y.collDistance);
        EXPECT_FLOAT_EQ(x.collHeight, y.collHeight);
    }
}

TEST(EnemyTuning, TheShippedFileIsTheBuiltInNumbers) {
    engine::Resources resources;
    resources.set_asset_root(engine::default_asset_folder());
    auto text = resources.read_text("enemies.json");
    ASSERT_TRUE(text);
    std::string error;
    auto parsed = content::parse_enemy_tuning(*text, "enemies.json", &error);
    ASSERT_TRUE(parsed) << error;
    const auto builtin = content::default_enemy_tuning();
    ASSERT_EQ(parsed->size(), builtin.size());
    for (std::size_t i = 0; i < builtin.size(); ++i) expect_same((*parsed)[i], builtin[i]);
}

TEST(EnemyTuning, LeftOutFieldsKeepTheEnemyDefaults) {
    std::string error;
    auto parsed = content::parse_enemy_tuning(
        R"({"enemies": [{"name": "Plain", "attacks": [{"animTrigger": "Attack1", "damage": 1, "duration": 0.5}]}]})",
        "t", &error);
    ASSERT_TRUE(parsed) << error;
    const EnemyTuning& t = parsed->front();
    EXPECT_FLOAT_EQ(t.walkSpeed, 1.95f);
    EXPECT_FLOAT_EQ(t.attackInterval, 1.2f);
    EXPECT_FLOAT_EQ(t.sightDistance, 10.0f);
    EXPECT_FALSE(t.attacks.front().knockDown);
    EXPECT_FLOAT_EQ(t.attacks.front().comboResetTime, 0.5f);
}

TEST(EnemyTuning, MalformedFilesAreRefusedWithTheField) {
    const std::string good_attack = R"({"animTrigger": "Attack1", "damage": 1, "duration": 0.5})";
    auto one = [&](const std::string& fields, const std::string& attacks) {
        return std::string(R"({"enemies": [{"name": "E")") + fields + R"(, "attacks": [)" +
               attacks + "]}]}";
    };
    // Each text, and a part of the message it must give.
    const std::string texts[][2] = {
        {"", ""},
        {"[]", "enemies"},
        {"{}", "enemies"},
        {R"({"enemies": []})", "at least one enemy"},
        {R"({"enemies": [{"attacks": []}]})", "name"},
        {R"({"enemies": [{"name": "", "attacks": []}]})", "name"},
        {one("", ""), "at least one attack"},
        {one(R"(, "walkSpeed": -1)", good_attack), "walkSpeed"},
        {one(R"(, "walkSpeed": "fast")", good_attack), "walkSpeed"},
        {one(R"(, "defendChance": 101)", good_attack), "defendChance"},
        {one(R"(, "scale": 0)", good_attack), "scale"},
        {one(R"(, "color": [1, 0])", good_attack), "color"},
        {one(R"(, "color": [1, 0, 2])", good_attack), "color"},
        {one(R"(, "PickRandomAttack": 1)", good_attack), "PickRandomAttack"},
        {one("", R"({"animTrigger": "Punch1", "damage": 1, "duration": 0.5})"), "animTrigger"},
        {one("", R"({"damage": 1, "duration": 0.5})"), "animTrigger"},
        {one("", R"({"animTrigger": "Attack1", "damage": -3, "duration": 0.5})"), "damage"},
        {one("", R"({"animTrigger": "Attack1", "damage": 1.5, "duration": 0.5})"), "damage"},
        {one("", R"({"animTrigger": "Attack1", "damage": 1})"), "duration"},
        {one("", R"({"animTrigger": "Attack1", "damage": 1, "duration": 0})"), "duration"},
        {one("", R"({"animTrigger": "Attack1", "damage": 1, "duration": 0.5, "CollSize": 1e40})"),
         "CollSize"},
        {one("", "7"), "attacks"},
        {R"({"enemies": [{"name": "A", "attacks": [)" + good_attack +
             R"(]}, {"name": "A", "attacks": [)" + good_attack + "]}]}",
         "used twice"},
        {R"({"enemies": [{"name": "A", "attacks": [)" + good_attack, ""},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c[0]);
        std::string error;
        EXPECT_FALSE(content::parse_enemy_tuning(c[0], "enemies.json", &error));
        EXPECT_NE(error.find("enemies.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c[1]), std::string::npos) << error;
    }
}

TEST(EnemyTuning, ABrokenFileFallsBackToTheBuiltInNumbers) {
    testing_support::TestWorld world;
    const auto dir = std::filesystem::temp_directory_path() / "kravok_enemy_tuning_test";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "enemies.json") << R"({"enemies": [{"name": 5}]})"; }
    world.resources().set_asset_root(dir);
    engine::LogCapture log;
    auto tuning = content::load_enemy_tuning(world);
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->size(), 3u);
    EXPECT_TRUE(log.contains("enemies.json"));
    EXPECT_TRUE(log.contains("built-in enemy numbers"));
    std::filesystem::remove_all(dir);
}

}  // namespace
