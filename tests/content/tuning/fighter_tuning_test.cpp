// The fighter numbers file: the program's built-in copy is the shipped file
// and gives every field; an asset file is read over it; malformed files are
// refused with a message naming the field, a bad number over a built-in
// fighter is logged and mended, and a missing or broken file leaves the
// game on the built-in fighters.
#include "content/tuning/fighter_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "support/test_world.h"

namespace {

using content::FighterTuning;

// Reads the whole file through stream iterators, in binary mode so the bytes reach the comparison
// below unchanged. A file that cannot be opened gives an empty string, not an error, so the caller
// has to check for that.
std::string read_fighters_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses the text over a fresh copy of the built-in fighters, which is how a shipped game reads an
// asset file. The parser gets a pointer to a local, so the copy has to live until the call
// returns. No value comes back when the text is refused, and the reason is then in error.
std::optional<content::Fighters> overlay_fighters(const std::string& text, std::string* error) {
    const content::Fighters built_in = content::builtin_fighter_tuning();
    return content::parse_fighter_tuning(text, "fighters.json", &built_in, error);
}

TEST(FighterTuning, TheBuiltInCopyIsTheShippedFileAndGivesEveryField) {
    const std::string shipped =
        read_fighters_file(engine::default_asset_folder() / content::kFightersFile);
    // A file that was not found reads as empty text. Stopping here reports that directly, before
    // it shows up as a puzzling mismatch with the built-in copy.
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(engine::builtin_data(content::kFightersFile), shipped);
    // Read with nothing to fall back on, so every field must be there.
    std::string error;
    auto parsed = content::parse_fighter_tuning(shipped, "fighters.json", nullptr, &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->size(), 3u);
    // An attack record may parse and still have no trigger to play, so the three single attacks
    // are checked by hand. The name after each check tells which fighter failed.
    for (const FighterTuning& f : *parsed) {
        EXPECT_FALSE(f.JumpKickData.animTrigger.empty()) << f.name;
        EXPECT_FALSE(f.GroundPunchData.animTrigger.empty()) << f.name;
        EXPECT_FALSE(f.GroundKickData.animTrigger.empty()) << f.name;
    }
}

// Fighter 0 is the middle one that the others are mostly measured against: 1 is faster, with
// shorter reach and fewer hit points, and 2 is slower, with longer reach and more hit points. Each
// comparison is strict, so retuning two fighters to the same number fails here.
TEST(FighterTuning, TheThreeFightersFeelDifferent) {
    const auto f = content::builtin_fighter_tuning();
    ASSERT_EQ(f.size(), 3u);
    // Speed, reach, damage and chain timing each set them apart.
    EXPECT_GT(f[1].movement.walkSpeed, f[0].movement.walkSpeed);
    EXPECT_LT(f[2].movement.walkSpeed, f[0].movement.walkSpeed);
    EXPECT_GT(f[2].PunchCombo[0].collDistance, f[0].PunchCombo[0].collDistance);
    EXPECT_LT(f[1].PunchCombo[0].collDistance, f[0].PunchCombo[0].collDistance);
    // Damage is compared on the third punch, so fighters 0 and 2 both need a chain of at least
    // three steps.
    EXPECT_GT(f[2].PunchCombo[2].damage, f[0].PunchCombo[2].damage);
    EXPECT_LT(f[1].PunchCombo[0].duration, f[0].PunchCombo[0].duration);
    EXPECT_GT(f[1].PunchCombo[0].comboResetTime, f[2].PunchCombo[0].comboResetTime);
    EXPECT_LT(f[1].MaxHp, f[0].MaxHp);
    EXPECT_GT(f[2].MaxHp, f[0].MaxHp);
    EXPECT_TRUE(f[2].combat.blockAttacksFromBehind);
    // Only the red channel is compared, and only between neighbours. A new colour that differs in
    // green or blue alone would not satisfy this.
    EXPECT_NE(f[0].color.r, f[1].color.r);
    EXPECT_NE(f[1].color.r, f[2].color.r);
}

TEST(FighterTuning, AnEntryGivesOnlyWhatDiffersFromTheBuiltInFighter) {
    std::string error;
    // The entry changes one number and one chain, and the other two fighters give only their
    // names. The kick record is written out in full because fields inside a chain record do not
    // fall back to the built-in ones; the record_without_reach case below shows the refusal.
    auto parsed = overlay_fighters(R"({"fighters": [{"name": "Fighter1", "walkSpeed": 5.5,
        "KickCombo": [{"animTrigger": "Kick1", "damage": 9, "duration": 0.4,
                       "CollSize": 1, "collDistance": 1, "collHeight": 1}]},
        {"name": "Fighter2"}, {"name": "Fighter3"}]})",
                                   &error);
    ASSERT_TRUE(parsed) << error;
    const auto built_in = content::builtin_fighter_tuning();
    const FighterTuning& f = (*parsed)[0];
    EXPECT_FLOAT_EQ(f.movement.walkSpeed, 5.5f);
    EXPECT_FLOAT_EQ(f.movement.ZSpeed, built_in[0].movement.ZSpeed);
    EXPECT_FLOAT_EQ(f.combat.KnockdownTimeout, built_in[0].combat.KnockdownTimeout);
    EXPECT_EQ(f.MaxHp, built_in[0].MaxHp);
    // A chain in the file replaces the built-in chain as a whole. One record gives a chain of one,
    // not the built-in chain with its first step changed, while the punch chain, which the entry
    // leaves out, keeps its built-in length.
    ASSERT_EQ(f.KickCombo.size(), 1u);
    EXPECT_EQ(f.KickCombo[0].damage, 9);
    EXPECT_EQ(f.PunchCombo.size(), built_in[0].PunchCombo.size());
    EXPECT_EQ((*parsed)[2].combat.blockAttacksFromBehind, true);
}

// An entry over the built-in fighter of its number, as text.
std::string fighter_entry(const std::string& name, const std::string& extra = "") {
    // The extra text is pasted in as raw JSON members, so it must come without braces or a leading
    // comma. With the name Fighter1 and the extra "MaxHp": 5 the result is {"name": "Fighter1",
    // "MaxHp": 5}.
    return R"({"name": ")" + name + R"(")" + (extra.empty() ? "" : ", " + extra) + "}";
}
// Puts the entry under test in slot 0 and fills the other two slots with bare names, so a refusal
// can only come from the first entry. Passing an entry called Fighter2 makes a duplicate name,
// which one case below relies on.
std::string three_fighters(const std::string& first) {
    return R"({"fighters": [)" + first + "," + fighter_entry("Fighter2") + "," +
           fighter_entry("Fighter3") + "]}";
}
// Wraps a complete record, braces included, as a one-step chain that can be passed on as the extra
// text of an entry.
std::string fighter_punch_chain(const std::string& record) {
    return R"("PunchCombo": [)" + record + "]";
}

// One refused file. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. An empty message matches any error, because searching for an
// empty string always succeeds.
struct FighterMalformed {
    const char* name;
    std::string text;
    const char* message;  // a piece of the expected error
};

class FighterTuningMalformed : public ::testing::TestWithParam<FighterMalformed> {};

TEST_P(FighterTuningMalformed, IsRefusedWithAMessageNamingTheProblem) {
    std::string error;
    // The text is read over the built-in fighters on purpose: these faults must refuse the whole
    // file even though a good value to fall back on exists.
    EXPECT_FALSE(overlay_fighters(GetParam().text, &error));
    EXPECT_NE(error.find("fighters.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Every member of an attack record except its trigger, with no braces, so a case can put its own
// animTrigger in front and be wrong in that one field only.
const std::string kFighterRecord =
    R"("damage": 1, "duration": 0.3, "CollSize": 1, "collDistance": 1, "collHeight": 1)";

// The cases run from broken JSON to single bad fields. Note negative_damage: a bad number inside a
// chain record refuses the file, whereas a bad number of the fighter's own is mended, as the next
// test shows. An empty list in the file is an error too, not a request for the built-in chain.
INSTANTIATE_TEST_SUITE_P(
    Files, FighterTuningMalformed,
    ::testing::Values(
        FighterMalformed{"not_json", "{\"fighters\": [", ""},
        FighterMalformed{"not_an_object", "[1, 2, 3]", "expected an object"},
        FighterMalformed{"no_list", "{}", "fighters"},
        FighterMalformed{"two_fighters",
                         R"({"fighters": [)" + fighter_entry("Fighter1") + "," +
                             fighter_entry("Fighter2") + "]}",
                         "exactly three"},
        FighterMalformed{"four_fighters",
                         R"({"fighters": [)" + fighter_entry("Fighter1") + "," +
                             fighter_entry("Fighter2") + "," + fighter_entry("Fighter3") + "," +
                             fighter_entry("D") + "]}",
                         "exactly three"},
        FighterMalformed{"same_name_twice", three_fighters(fighter_entry("Fighter2")),
                         "used twice"},
        FighterMalformed{"empty_name", three_fighters(fighter_entry("")), "name"},
        FighterMalformed{"misspelt_field",
                         three_fighters(fighter_entry("Fighter1", R"("walkSpeeed": 4)")),
                         "walkSpeeed"},
        FighterMalformed{
            "unknown_trigger",
            three_fighters(fighter_entry("Fighter1",
                                         fighter_punch_chain(R"({"animTrigger": "Uppercut", )" +
                                                             kFighterRecord + "}"))),
            "animTrigger"},
        FighterMalformed{
            "chain_step_without_trigger",
            three_fighters(fighter_entry("Fighter1", fighter_punch_chain(R"({"animTrigger": "", )" +
                                                                         kFighterRecord + "}"))),
            "animTrigger"},
        FighterMalformed{
            "record_without_reach",
            three_fighters(fighter_entry(
                "Fighter1", fighter_punch_chain(R"({"animTrigger": "Punch1", "damage": 1,
                                "duration": 0.3, "CollSize": 1, "collHeight": 1})"))),
            "collDistance: missing"},
        FighterMalformed{
            "negative_damage",
            three_fighters(fighter_entry(
                "Fighter1", fighter_punch_chain(R"({"animTrigger": "Punch1", "damage": -4,
                                "duration": 0.3, "CollSize": 1, "collDistance": 1,
                                "collHeight": 1})"))),
            "damage"},
        FighterMalformed{"empty_kick_chain",
                         three_fighters(fighter_entry("Fighter1", R"("KickCombo": [])")),
                         "KickCombo"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Over a built-in fighter a bad number of its own is one logged line
// (file, field, range) and the built-in value; the entry's other numbers
// and the rest of the file still count.
TEST(FighterTuning, ABadNumberOverTheBuiltInFighterIsLoggedAndKeepsTheBuiltInValue) {
    // Kept in a named variable because first refers into it for the whole test.
    const content::Fighters built_in = content::builtin_fighter_tuning();
    const FighterTuning& first = built_in[0];
    // The value is raw JSON text, so a string carries its own quotes. The read function widens the
    // field to double, which lets one table cover float and whole-number fields alike.
    struct Case {
        const char* field;
        const char* value;
        const char* expect;
        std::function<double(const FighterTuning&)> read;
    } cases[] = {
        {"walkSpeed", "99", "walkSpeed: expected a number from 0 to 20",
         [](const FighterTuning& f) { return f.movement.walkSpeed; }},
        {"walkSpeed", "\"fast\"", "walkSpeed: expected a number, found a string",
         [](const FighterTuning& f) { return f.movement.walkSpeed; }},
        {"KnockdownTimeout", "-1", "KnockdownTimeout: expected a number from 0 to 30",
         [](const FighterTuning& f) { return f.combat.KnockdownTimeout; }},
        {"knockdownHitCount", "2.5", "knockdownHitCount: expected a whole number from 1 to 100",
         [](const FighterTuning& f) { return f.combat.knockdownHitCount; }},
        {"MaxHp", "0", "MaxHp: expected a whole number from 1 to 10000",
         [](const FighterTuning& f) { return f.MaxHp; }},
        {"color", "[1, 2]", "color: expected three numbers from 0 to 1",
         [](const FighterTuning& f) { return f.color.g; }},
        {"color", "[1, 1e38, 0]", "color: expected three numbers from 0 to 1",
         [](const FighterTuning& f) { return f.color.g; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        const std::string bad = std::string("\"") + c.field + "\": " + c.value;
        // A new capture for each case keeps the count of one line below about that case alone.
        engine::LogCapture log;
        std::string error;
        // ZSpeed follows the bad number in the same entry, so finding 1.25 afterwards proves that
        // the parser carried on past the fault.
        auto fighters = overlay_fighters(
            three_fighters(fighter_entry("Fighter1", bad + R"(, "ZSpeed": 1.25)")), &error);
        ASSERT_TRUE(fighters) << error;
        ASSERT_EQ(log.records().size(), 1u);
        // The line must give the full path to the field, for example "fighters.json:
        // fighters[0].walkSpeed: expected a number from 0 to 20".
        EXPECT_NE(log.records()[0].text.find(std::string("fighters.json: fighters[0].") + c.expect),
                  std::string::npos)
            << log.records()[0].text;
        EXPECT_NE(log.records()[0].text.find("the built-in value is used"), std::string::npos);
        EXPECT_DOUBLE_EQ(c.read((*fighters)[0]), c.read(first));
        EXPECT_FLOAT_EQ((*fighters)[0].movement.ZSpeed, 1.25f);
    }
}

TEST(FighterTuning, ANewFighterMustGiveEveryField) {
    // With nothing built in to read over, a left-out number is an error.
    std::string error;
    EXPECT_FALSE(content::parse_fighter_tuning(three_fighters(fighter_entry("Fighter1")),
                                               "fighters.json", nullptr, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// A temporary asset folder that lasts as long as the object. The process id keeps test programs
// running side by side apart, but two of these in one process would share a path, so only one may
// be alive at a time.
struct FighterAssetFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("kravok_fighter_tuning_" + std::to_string(::getpid()));
    FighterAssetFolder() { std::filesystem::create_directories(dir); }
    ~FighterAssetFolder() { std::filesystem::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before anything loads it.
    void write(const std::string& text) const { std::ofstream(dir / "fighters.json") << text; }
};

TEST(FighterTuning, ABrokenOrMissingFileLeavesTheBuiltInFighters) {
    for (const char* text : {"{\"fighters\": 12}", ""}) {
        SCOPED_TRACE(text);
        FighterAssetFolder folder;
        // Empty text stands for the missing file: nothing is written, and the folder from the
        // round before was removed with its object.
        if (*text) folder.write(text);
        engine::LogCapture log;
        testing_support::TestWorld world;
        // The root has to be set before the load, or the world would not look in this folder.
        world.resources().set_asset_root(folder.dir);
        auto tuning = content::load_fighter_tuning(world);
        ASSERT_TRUE(tuning);
        ASSERT_EQ(tuning->size(), 3u);
        EXPECT_EQ((*tuning)[0].name, "Fighter1");
        EXPECT_FLOAT_EQ((*tuning)[0].movement.walkSpeed,
                        content::builtin_fighter_tuning()[0].movement.walkSpeed);
        // Both causes must end in exactly one error line with this wording.
        EXPECT_EQ(log.count(engine::LogLevel::Error, "the built-in fighter numbers are used"), 1);
    }
}

TEST(FighterTuning, TheFighterAssetFolderFileIsReadOverTheBuiltInCopy) {
    FighterAssetFolder folder;
    folder.write(three_fighters(fighter_entry("Fighter1", R"("JumpForce": 12.5)")));
    engine::LogCapture log;
    testing_support::TestWorld world;
    world.resources().set_asset_root(folder.dir);
    auto tuning = content::load_fighter_tuning(world);
    EXPECT_FLOAT_EQ((*tuning)[0].movement.JumpForce, 12.5f);
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);
}

}  // namespace
