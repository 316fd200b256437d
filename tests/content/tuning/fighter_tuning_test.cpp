// The fighter numbers file: the shipped file reads back as the built-in
// numbers, malformed files are refused with a message naming the field,
// and a missing or broken file leaves the game on the built-in fighters.
#include "content/tuning/fighter_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "support/test_world.h"

namespace {

using content::FighterTuning;

void expect_same_attack(const kravok::DamageObject& a, const kravok::DamageObject& b) {
    EXPECT_EQ(a.animTrigger, b.animTrigger);
    EXPECT_EQ(a.damage, b.damage);
    EXPECT_FLOAT_EQ(a.duration, b.duration);
    EXPECT_FLOAT_EQ(a.comboResetTime, b.comboResetTime);
    EXPECT_EQ(a.hitSFX, b.hitSFX);
    EXPECT_EQ(a.knockDown, b.knockDown);
    EXPECT_EQ(a.slowMotionEffect, b.slowMotionEffect);
    EXPECT_EQ(a.isGroundAttack, b.isGroundAttack);
    EXPECT_FLOAT_EQ(a.CollSize, b.CollSize);
    EXPECT_FLOAT_EQ(a.collDistance, b.collDistance);
    EXPECT_FLOAT_EQ(a.collHeight, b.collHeight);
}

void expect_same(const FighterTuning& a, const FighterTuning& b) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_FLOAT_EQ(a.color.r, b.color.r);
    EXPECT_FLOAT_EQ(a.color.g, b.color.g);
    EXPECT_FLOAT_EQ(a.color.b, b.color.b);
    EXPECT_EQ(a.MaxHp, b.MaxHp);
    const float fa[] = {
        a.scale,       a.walkSpeed,       a.ZSpeed,           a.JumpForce,
        a.AirMaxSpeed, a.hitRecoveryTime, a.KnockdownTimeout, a.KnockdownStandUpTime};
    const float fb[] = {
        b.scale,       b.walkSpeed,       b.ZSpeed,           b.JumpForce,
        b.AirMaxSpeed, b.hitRecoveryTime, b.KnockdownTimeout, b.KnockdownStandUpTime};
    for (std::size_t i = 0; i < std::size(fa); ++i) EXPECT_FLOAT_EQ(fa[i], fb[i]) << i;
    EXPECT_EQ(a.blockAttacksFromBehind, b.blockAttacksFromBehind);
    EXPECT_EQ(a.knockdownHitCount, b.knockdownHitCount);
    EXPECT_EQ(a.hitVoiceSFX, b.hitVoiceSFX);
    EXPECT_EQ(a.jumpUpVoice, b.jumpUpVoice);
    ASSERT_EQ(a.PunchCombo.size(), b.PunchCombo.size());
    for (std::size_t i = 0; i < a.PunchCombo.size(); ++i)
        expect_same_attack(a.PunchCombo[i], b.PunchCombo[i]);
    ASSERT_EQ(a.KickCombo.size(), b.KickCombo.size());
    for (std::size_t i = 0; i < a.KickCombo.size(); ++i)
        expect_same_attack(a.KickCombo[i], b.KickCombo[i]);
    expect_same_attack(a.JumpKickData, b.JumpKickData);
    expect_same_attack(a.GroundPunchData, b.GroundPunchData);
    expect_same_attack(a.GroundKickData, b.GroundKickData);
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FighterTuning, TheShippedFileIsTheBuiltInNumbers) {
    const std::string text = read_file(engine::default_asset_folder() / "fighters.json");
    ASSERT_FALSE(text.empty());
    std::string error;
    auto parsed = content::parse_fighter_tuning(text, "fighters.json", &error);
    ASSERT_TRUE(parsed) << error;
    const auto built_in = content::default_fighter_tuning();
    ASSERT_EQ(parsed->size(), built_in.size());
    for (std::size_t i = 0; i < built_in.size(); ++i) expect_same((*parsed)[i], built_in[i]);
}

TEST(FighterTuning, TheThreeFightersFeelDifferent) {
    const auto f = content::default_fighter_tuning();
    ASSERT_EQ(f.size(), 3u);
    // Speed, reach, damage and chain timing each set them apart.
    EXPECT_GT(f[1].walkSpeed, f[0].walkSpeed);
    EXPECT_LT(f[2].walkSpeed, f[0].walkSpeed);
    EXPECT_GT(f[2].PunchCombo[0].collDistance, f[0].PunchCombo[0].collDistance);
    EXPECT_LT(f[1].PunchCombo[0].collDistance, f[0].PunchCombo[0].collDistance);
    EXPECT_GT(f[2].PunchCombo[2].damage, f[0].PunchCombo[2].damage);
    EXPECT_LT(f[1].PunchCombo[0].duration, f[0].PunchCombo[0].duration);
    EXPECT_GT(f[1].PunchCombo[0].comboResetTime, f[2].PunchCombo[0].comboResetTime);
    EXPECT_NE(f[0].color.r, f[1].color.r);
    EXPECT_NE(f[1].color.r, f[2].color.r);
}

// One valid fighter entry, as text, for the malformed cases to break.
std::string fighter(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", )" + extra +
           R"("PunchCombo": [{"animTrigger": "Punch1", "damage": 1, "duration": 0.3}],
               "KickCombo": [{"animTrigger": "Kick1", "damage": 1, "duration": 0.45}]})";
}
std::string three(const std::string& first) {
    return R"({"fighters": [)" + first + "," + fighter("B") + "," + fighter("C") + "]}";
}

struct Malformed {
    const char* name;
    std::string text;
    const char* message;  // a piece of the expected error
};

class FighterTuningMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(FighterTuningMalformed, IsRefusedWithAMessageNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(content::parse_fighter_tuning(GetParam().text, "fighters.json", &error));
    EXPECT_NE(error.find("fighters.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FighterTuningMalformed,
    ::testing::Values(
        Malformed{"not_json", "{\"fighters\": [", ""},
        Malformed{"not_an_object", "[1, 2, 3]", "expected an object"},
        Malformed{"no_list", "{}", "fighters"},
        Malformed{"two_fighters", R"({"fighters": [)" + fighter("A") + "," + fighter("B") + "]}",
                  "exactly three"},
        Malformed{"four_fighters",
                  R"({"fighters": [)" + fighter("A") + "," + fighter("B") + "," + fighter("C") +
                      "," + fighter("D") + "]}",
                  "exactly three"},
        Malformed{"same_name_twice", three(fighter("B")), "used twice"},
        Malformed{"empty_name", three(fighter("")), "name"},
        Malformed{"speed_out_of_range", three(fighter("A", R"("walkSpeed": 99, )")), "walkSpeed"},
        Malformed{"speed_not_a_number", three(fighter("A", R"("walkSpeed": "fast", )")),
                  "walkSpeed"},
        Malformed{"no_hit_points", three(fighter("A", R"("MaxHp": 0, )")), "MaxHp"},
        Malformed{"bad_colour", three(fighter("A", R"("color": [1, 2], )")), "color"},
        Malformed{"unknown_trigger",
                  three(R"({"name": "A", "PunchCombo": [{"animTrigger": "Uppercut", "damage": 1,
                          "duration": 0.3}], "KickCombo": [{"animTrigger": "Kick1", "damage": 1,
                          "duration": 0.4}]})"),
                  "animTrigger"},
        Malformed{"chain_step_without_trigger",
                  three(R"({"name": "A", "PunchCombo": [{"animTrigger": "", "damage": 1,
                          "duration": 0.3}], "KickCombo": [{"animTrigger": "Kick1", "damage": 1,
                          "duration": 0.4}]})"),
                  "animTrigger"},
        Malformed{"no_duration",
                  three(R"({"name": "A", "PunchCombo": [{"animTrigger": "Punch1", "damage": 1}],
                          "KickCombo": [{"animTrigger": "Kick1", "damage": 1, "duration": 0.4}]})"),
                  "duration"},
        Malformed{"negative_damage",
                  three(R"({"name": "A", "PunchCombo": [{"animTrigger": "Punch1", "damage": -4,
                          "duration": 0.3}], "KickCombo": [{"animTrigger": "Kick1", "damage": 1,
                          "duration": 0.4}]})"),
                  "damage"},
        Malformed{"empty_kick_chain",
                  three(R"({"name": "A", "PunchCombo": [{"animTrigger": "Punch1", "damage": 1,
                          "duration": 0.3}], "KickCombo": []})"),
                  "KickCombo"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FighterTuning, AFighterMayLeaveOutItsJumpKickAndGroundAttacks) {
    std::string error;
    auto parsed = content::parse_fighter_tuning(three(fighter("A")), "fighters.json", &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE((*parsed)[0].JumpKickData.animTrigger.empty());
    EXPECT_TRUE((*parsed)[0].GroundPunchData.animTrigger.empty());
    EXPECT_EQ((*parsed)[0].MaxHp, 20) << "left out, a value keeps its default";
}

TEST(FighterTuning, ABrokenFileLeavesTheBuiltInFighters) {
    const auto dir = std::filesystem::temp_directory_path() / "kravok_fighter_tuning_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "fighters.json") << "{\"fighters\": 12}";
    engine::LogCapture log;
    testing_support::TestWorld world;
    world.resources().set_asset_root(dir);
    auto tuning = content::load_fighter_tuning(world);
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->size(), 3u);
    EXPECT_EQ((*tuning)[0].name, "Fighter1");
    EXPECT_EQ(log.count(engine::LogLevel::Error, "the built-in fighter numbers are used"), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
