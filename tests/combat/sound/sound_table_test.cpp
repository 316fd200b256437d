// The sound table file: entries, defaults, and malformed tables.
#include "combat/sound/sound_table.h"

#include <gtest/gtest.h>

#include "platform/audio/synth.h"
#include "platform/core/log.h"

namespace {

// Stands in for the game's clip lookup. The clips are static, so each name gives the same clip
// every time. Null means the name is unknown, which the reader has to turn into an error.
std::shared_ptr<const engine::AudioClip> known(std::string_view name) {
    static auto a = engine::synth::tone("a", {});
    static auto b = engine::synth::tone("b", {});
    if (name == "a") return a;
    if (name == "b") return b;
    return nullptr;
}

// Both entries share a name and must stay separate, in file order, because the player plays every
// match. Each leaves out something different: the first has no loop and gets false, the second has
// no volume and gets 1.
TEST(SoundTable, ReadsEntriesInOrderWithTheirDefaults) {
    std::string error;
    auto t = kravok::ReadSoundTable(R"({"sounds": [
        {"name": "Hit", "volume": 0.5, "MinTimeBetweenCall": 0.1, "clips": ["a", "b"]},
        {"name": "Hit", "clips": ["b"], "loop": true}]})",
                                    "s.json", known, &error);
    ASSERT_TRUE(t) << error;
    // Stops the test here if the count is wrong, since the lines below index into the table.
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ((*t)[0].name, "Hit");
    EXPECT_FLOAT_EQ((*t)[0].volume, 0.5f);
    EXPECT_FLOAT_EQ((*t)[0].MinTimeBetweenCall, 0.1f);
    ASSERT_EQ((*t)[0].clip.size(), 2u);
    EXPECT_EQ((*t)[0].clip[1]->name(), "b");
    EXPECT_FLOAT_EQ((*t)[1].volume, 1.0f);
    EXPECT_TRUE((*t)[1].loop);
    EXPECT_FALSE((*t)[0].loop);
}

// One bad entry refuses the whole table, unlike a bad number, which costs only that value. In the
// last case the first sound is fine, and the error names sounds[1] because entries are counted
// from 0.
TEST(SoundTable, MalformedTablesAreRefusedWithTheEntryAndField) {
    struct Case {
        const char* json;
        // Only a fragment of the message, enough to show that it points at the right place without
        // fixing the full wording.
        const char* expect;
    } cases[] = {
        {"", "s.json"},
        {"{\"sounds\": [", "s.json"},
        {"[]", "expected an object"},
        {"{}", "sounds"},
        {R"({"sounds": {}})", "sounds"},
        {R"({"sounds": [3]})", "expected an object for a sound"},
        {R"({"sounds": [{"clips": ["a"]}]})", "name"},
        {R"({"sounds": [{"name": "", "clips": ["a"]}]})", "empty"},
        {R"({"sounds": [{"name": 7, "clips": ["a"]}]})", "name"},
        {R"({"sounds": [{"name": "Hit"}]})", "clips"},
        {R"({"sounds": [{"name": "Hit", "clips": []}]})", "at least one clip"},
        {R"({"sounds": [{"name": "Hit", "clips": "a"}]})", "clips"},
        {R"({"sounds": [{"name": "Hit", "clips": [1]}]})", "clips"},
        {R"({"sounds": [{"name": "Hit", "clips": ["a", "zzz"]}]})", "no clip named \"zzz\""},
        {R"({"sounds": [{"name": "Ok", "clips": ["a"]}, {"name": "Bad", "clips": ["x"]}]})",
         "sounds[1]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(kravok::ReadSoundTable(c.json, "s.json", known, &error)) << c.json;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.json << " -> " << error;
    }
}

// A bad number is one logged line naming the entry, the field and its
// range; the entry keeps the format's value and every other sound plays.
TEST(SoundTable, ABadNumberIsLoggedAndTheDefaultStandsIn) {
    // The value is pasted into the JSON as it stands, so a string case has to bring its own
    // escaped quotes.
    struct Case {
        const char* field;
        const char* value;
        const char* expect;
    } cases[] = {
        {"volume", "2", "sounds[1].volume: expected a number from 0 to 1"},
        {"volume", "\"loud\"", "sounds[1].volume: expected a number, found a string"},
        {"volume", "1e38", "sounds[1].volume: expected a number from 0 to 1"},
        {"MinTimeBetweenCall", "-1",
         "sounds[1].MinTimeBetweenCall: expected a number from 0 to 10"},
        {"MinTimeBetweenCall", "2147483648",
         "sounds[1].MinTimeBetweenCall: expected a number from 0 to 10"},
        {"loop", "\"yes\"", "sounds[1].loop: expected a boolean, found a string"},
    };
    // The expected fallbacks are read from the struct and not written out again, so changing a
    // default there does not break this test.
    const kravok::AudioItemTuning defaults;
    for (const Case& c : cases) {
        // The tested field is added after the good ones, so volume and MinTimeBetweenCall appear
        // twice in their cases, as in "volume": 0.5, ..., "volume": 2. The check below expects the
        // later one to count. The raw string ends with the quote that opens the field's name.
        const std::string json = std::string(R"({"sounds": [{"name": "Ok", "clips": ["a"]},
            {"name": "Hit", "clips": ["b"], "volume": 0.5, "MinTimeBetweenCall": 0.25, ")") +
                                 c.field + "\": " + c.value + "}]}";
        // Made anew for each case, so the count of one line below covers this case alone.
        engine::LogCapture log;
        std::string error;
        auto t = kravok::ReadSoundTable(json, "s.json", known, &error);
        ASSERT_TRUE(t) << json << " -> " << error;
        ASSERT_EQ(t->size(), 2u);
        // Exactly one line: the bad value is reported once, and the good entry and the other
        // fields report nothing.
        ASSERT_EQ(log.records().size(), 1u) << json;
        EXPECT_NE(log.records()[0].text.find(std::string("s.json: ") + c.expect), std::string::npos)
            << log.records()[0].text;
        const kravok::AudioItem& hit = (*t)[1];
        const std::string field = c.field;
        // Only the field under test falls back. With a bad volume the result is the default volume
        // but still 0.25 for MinTimeBetweenCall; with a bad MinTimeBetweenCall the volume stays
        // 0.5.
        EXPECT_FLOAT_EQ(hit.volume, field == "volume" ? defaults.volume : 0.5f) << json;
        EXPECT_FLOAT_EQ(hit.MinTimeBetweenCall,
                        field == "MinTimeBetweenCall" ? defaults.MinTimeBetweenCall : 0.25f)
            << json;
        // Holds for every case: loop is either absent or given as the string "yes", and both end
        // at false.
        EXPECT_FALSE(hit.loop);
    }
}

// A null lookup is accepted and acts like one that finds nothing. Since every sound needs at least
// one known clip, no table with sounds can be read this way; the result is an ordinary error.
TEST(SoundTable, WithoutALookupEveryClipIsUnknown) {
    std::string error;
    EXPECT_FALSE(kravok::ReadSoundTable(R"({"sounds": [{"name": "Hit", "clips": ["a"]}]})",
                                        "s.json", nullptr, &error));
    EXPECT_NE(error.find("no clip named"), std::string::npos);
}

}  // namespace
