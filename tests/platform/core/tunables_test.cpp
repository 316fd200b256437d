// Tunables: a table of (name, member, range) reads, checks and mends one
// object of a data file; the shipped files are compiled in; a file is read
// once per world over its built-in copy, which stands in when it is broken.
#include "platform/core/tunables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "support/test_world.h"

namespace {

// Test object with one member for each kind of value the tests read: number, whole number, flag,
// text and colour. The numbers start at 0, the flag at false and the text empty, so a test that
// finds something else knows it came from the text read or from the knob the read started with.
struct Knob {
    float speed = 0;
    int count = 0;
    bool loud = false;
    std::string sound;
    engine::Color tint;
    int extra = 0;
};

// Both ends of a range are allowed: count takes 1 and 5 and refuses 0 and 6. The refusal tests
// quote these ranges word for word, so a changed range needs changed messages there too. kOptional
// lets a complete object leave extra out; when extra is present its range still holds.
constexpr engine::Field<Knob> kKnobFields[] = {
    {"speed", &Knob::speed, 0, 10}, {"count", &Knob::count, 1, 5},
    {"loud", &Knob::loud},          {"sound", &Knob::sound},
    {"tint", &Knob::tint},          {"extra", &Knob::extra, 0, 3, engine::kOptional},
};

// Leaves extra out on purpose, to show that a complete object may lack an optional field. Speed,
// count, loud and sound all differ from a fresh Knob, so a field that was skipped cannot pass for
// one that was read.
constexpr const char* kComplete =
    R"({"speed": 2.5, "count": 3, "loud": true, "sound": "Boom", "tint": [1, 0.5, 0]})";

// The knob as the read left it, together with the reader's error, which is empty when the read
// went well.
struct KnobRead {
    Knob knob;
    std::string error;
};

// Takes start by value and reads over that copy, so a caller's built-in knob stays as it was and
// can be used for several reads. The text must parse, because data is dereferenced right after the
// check; these tests are about bad fields, not broken JSON.
KnobRead read_knob(const std::string& text, engine::FieldMode mode, Knob start = {}) {
    std::string error;
    auto data = engine::parse_data_file(text, "knobs.json", &error);
    EXPECT_TRUE(data) << error;
    // The name given here becomes the start of each message, which is why the expected errors
    // begin with "knobs.json: ".
    engine::DataReader r(*data, "knobs.json");
    engine::read_fields(r, kKnobFields, start, mode);
    return KnobRead{start, r.ok() ? "" : r.error()};
}

TEST(Tunables, ACompleteObjectFillsEveryMember) {
    const KnobRead r = read_knob(kComplete, engine::FieldMode::Complete);
    ASSERT_EQ(r.error, "");
    EXPECT_FLOAT_EQ(r.knob.speed, 2.5f);
    EXPECT_EQ(r.knob.count, 3);
    EXPECT_TRUE(r.knob.loud);
    EXPECT_EQ(r.knob.sound, "Boom");
    EXPECT_EQ(r.knob.tint, engine::Color(1, 0.5f, 0));
    EXPECT_EQ(r.knob.extra, 0) << "an optional field left out is 0";
    EXPECT_TRUE(engine::within_ranges(kKnobFields, r.knob));
}

TEST(Tunables, BadValuesAreRefusedNamingTheFieldAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text has one fault, so the message can only be about that field. A value of nearly the
    // right kind is not converted: 2.5 lies between 1 and 5 but is not whole, and 1 does not stand
    // for true. The last case shows that an optional field is still checked when given, as 9 is
    // above 3.
    const Case cases[] = {
        {R"({"count": 3, "loud": true, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: speed: missing"},
        {R"({"speed": 11, "count": 3, "loud": true, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: speed: expected a number from 0 to 10"},
        {R"({"speed": "fast", "count": 3, "loud": true, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: speed: expected a number, found a string"},
        {R"({"speed": 1, "count": 2.5, "loud": true, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: count: expected a whole number from 1 to 5"},
        {R"({"speed": 1, "count": 0, "loud": true, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: count: expected a whole number from 1 to 5"},
        {R"({"speed": 1, "count": 1, "loud": 1, "sound": "", "tint": [0, 0, 0]})",
         "knobs.json: loud: expected a boolean, found a number"},
        {R"({"speed": 1, "count": 1, "loud": true, "sound": 4, "tint": [0, 0, 0]})",
         "knobs.json: sound: expected a string"},
        {R"({"speed": 1, "count": 1, "loud": true, "sound": "", "tint": [0, 2, 0]})",
         "knobs.json: tint: expected three numbers from 0 to 1"},
        {R"({"speed": 1, "count": 1, "loud": true, "sound": "", "tint": [0, 0]})",
         "knobs.json: tint: expected three numbers from 0 to 1"},
        {R"({"speed": 1, "count": 1, "loud": true, "sound": "", "tint": [0, 0, 0], "extra": 9})",
         "knobs.json: extra: expected a whole number from 0 to 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // rfind with position 0 can match only at the very start, so this is a prefix test: it
        // gives 0 on a match and npos otherwise. The real message may go on after the expected
        // part.
        EXPECT_EQ(read_knob(c.text, engine::FieldMode::Complete).error.rfind(c.error, 0), 0u)
            << read_knob(c.text, engine::FieldMode::Complete).error;
    }
}

TEST(Tunables, AnOverlayKeepsWhatItLeavesOut) {
    // Serves as the built-in knob: speed 2.5, count 3, sound "Boom". The overlay names only count,
    // so 3 becomes 5 while the others must come through from here.
    Knob built_in = read_knob(kComplete, engine::FieldMode::Complete).knob;
    const KnobRead r = read_knob(R"({"count": 5})", engine::FieldMode::Overlay, built_in);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.knob.count, 5);
    EXPECT_FLOAT_EQ(r.knob.speed, 2.5f);
    EXPECT_EQ(r.knob.sound, "Boom");
    // 6 is one above the range. An overlay may leave fields out, but a bad value in it is still an
    // error and is not replaced by the built-in 3.
    EXPECT_NE(read_knob(R"({"count": 6})", engine::FieldMode::Overlay, built_in).error, "");
}

TEST(Tunables, MendingLogsEachBadValueAndKeepsTheBuiltInOne) {
    Knob built_in = read_knob(kComplete, engine::FieldMode::Complete).knob;
    // Starts after the built-in knob has been read, so the counts below cover the mending read
    // alone.
    engine::LogCapture log;
    const KnobRead r =
        read_knob(R"({"speed": 99, "count": 4, "tint": "red"})", engine::FieldMode::Mend, built_in);
    // In Mend mode a bad value goes to the log and not into the reader's error, so the read as a
    // whole succeeds. Speed 99 and the tint "red" fall back to the built-in values, while the
    // valid count 4 is taken.
    EXPECT_EQ(r.error, "");
    EXPECT_FLOAT_EQ(r.knob.speed, 2.5f);
    EXPECT_EQ(r.knob.count, 4);
    EXPECT_EQ(r.knob.tint, built_in.tint);
    EXPECT_EQ(log.count(engine::LogLevel::Error,
                        "knobs.json: speed: expected a number from 0 to 10; the built-in value is "
                        "used"),
              1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "knobs.json: tint:"), 1);
}

// Parsing accepts any key, so the check against the known names is a separate step. It knows the
// names in the field table plus the extra ones passed in, here "name"; "speed" passes and "sped"
// is reported.
TEST(Tunables, AMisspeltKeyIsRefused) {
    auto data = engine::parse_data_file(R"({"speed": 1, "sped": 2})", "knobs.json", nullptr);
    ASSERT_TRUE(data);
    engine::DataReader r(*data, "knobs.json");
    engine::refuse_unknown_fields(r, engine::known_fields<Knob>({"name"}, kKnobFields));
    EXPECT_EQ(r.error(), "knobs.json: sped: not a field of this file (misspelt?)");
}

TEST(Tunables, TheShippedDataFilesAreCompiledIn) {
    ASSERT_FALSE(engine::builtin_data_files().empty());
    for (const engine::BuiltinDataFile& f : engine::builtin_data_files()) {
        SCOPED_TRACE(std::string(f.name));
        // Opened as binary so that no line ending is translated and the comparison with the
        // compiled-in text is byte for byte.
        std::ifstream in(engine::default_asset_folder() / f.name, std::ios::binary);
        const std::string on_disk{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        EXPECT_EQ(f.text, on_disk);
    }
    EXPECT_TRUE(engine::builtin_data("fighters.json"));
    EXPECT_FALSE(engine::builtin_data("no_such_file.json"));
}

// "<speed>" as the whole file format: one knob, read over the built-in one.
std::optional<Knob> parse_knob(std::string_view text, const std::string& source,
                               const Knob* built_in, std::string* error) {
    auto data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader r(*data, source);
    // With a built-in knob the text may name just the fields it changes; without one the text must
    // be complete. So {"speed": 4} succeeds over a built-in knob but fails alone, as count is
    // missing.
    Knob k = built_in ? *built_in : Knob{};
    engine::read_fields(r, kKnobFields, k,
                        built_in ? engine::FieldMode::Overlay : engine::FieldMode::Complete);
    if (!r.ok()) {
        *error = r.error();
        return std::nullopt;
    }
    return k;
}

TEST(Tunables, AFileIsReadOncePerWorldAndABrokenOneLogsOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kravok_tunables_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before anything loads it.
    std::ofstream(dir / "knob.json") << R"({"speed": 4})";
    testing_support::TestWorld world;
    world.resources().set_asset_root(dir);
    engine::LogCapture log;
    // Nothing named knob.json shipped, so the built-in knob is empty (and
    // says so); the folder's file is read over it and still lacks fields.
    auto a = engine::load_data_file<Knob>(world, "knob.json", parse_knob, "knobs are off");
    auto b = engine::load_data_file<Knob>(world, "knob.json", parse_knob, "knobs are off");
    // Knob has no equality of its own, so this compares the two handles: the second load gave back
    // the first one's object.
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a->speed, 4.0f);
    // One message after two loads shows that the second call did not try the built-in copy again.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "knob.json (built in): not compiled in"), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
