// Data files: parse errors and reader errors that name the field.
#include "platform/core/data.h"

#include <gtest/gtest.h>

namespace {

TEST(DataTest, MalformedTextIsRefusedWithAMessage) {
    // Each text breaks off at a different point. The last one holds a complete object with text
    // after it, so the parser also has to check that the input ends where the value does.
    const char* cases[] = {"",
                           "{",
                           "{\"a\": }",
                           "[1, 2",
                           "{\"a\": 1,}",
                           "nul",
                           "\"unterminated",
                           "{\"a\": 1} trailing"};
    for (const char* text : cases) {
        // A fresh string for each case, so a message left by an earlier text cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(engine::Data::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Nesting deeper than any data file of ours is refused, not recursed.
    std::string deep(200, '[');
    // The 200 brackets are all closed again, so the text is well formed and its depth is the only
    // ground for refusing it.
    EXPECT_FALSE(engine::Data::parse(deep + std::string(200, ']')));
}

TEST(DataTest, ReaderNamesFileFieldAndExpectation) {
    struct Case {
        const char* json;
        std::string expected_error;
    };
    const Case cases[] = {
        {R"({"damage": "ten"})", "enemy.json: damage: expected a number, found a string"},
        {R"({})", "enemy.json: damage: missing, expected a number"},
        {R"({"damage": 2.5})", "enemy.json: damage: expected a whole number"},
        {R"({"damage": 3, "attacks": [{"name": 1}]})",
         "enemy.json: attacks[0].name: expected a string, found a number"},
        {R"([1, 2])", "enemy.json: expected an object at the top, found a list"},
    };
    for (const Case& c : cases) {
        // Every text here parses, the top-level list included. The errors come from the reader,
        // not from the parser.
        auto data = engine::Data::parse(c.json);
        ASSERT_TRUE(data) << c.json;
        engine::DataReader r(*data, "enemy.json");
        r.integer("damage");
        // Without an "attacks" field the loop runs zero times and adds no error. With one, each
        // element's reader puts its index into the field path and its failure shows up in r, as in
        // attacks[0].name.
        for (auto a : r.optional_array("attacks")) a.string("name");
        EXPECT_FALSE(r.ok()) << c.json;
        EXPECT_EQ(r.error(), c.expected_error);
    }
}

TEST(DataTest, OptionalFieldsFallBackGoodFilesRead) {
    auto data = engine::Data::parse(R"({"damage": 3, "speed": 1.5, "name": "Bob", "knockDown": true,
                                        "tags": ["a", "b"], "curve": [0, 0.5, 1]})");
    ASSERT_TRUE(data);
    engine::DataReader r(*data, "x.json");
    EXPECT_EQ(r.integer("damage"), 3);
    EXPECT_DOUBLE_EQ(r.number("speed"), 1.5);
    EXPECT_EQ(r.string("name"), "Bob");
    EXPECT_TRUE(r.boolean("knockDown"));
    // The second argument is the fallback: it makes the field optional, so its absence must not
    // count as an error in the ok() check below.
    EXPECT_EQ(r.integer("missing", 7), 7);
    EXPECT_EQ(r.strings("tags"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.numbers("curve").size(), 3u);
    EXPECT_TRUE(r.ok()) << r.error();
}

TEST(DataTest, RangeCheckedFieldsNameTheirRange) {
    struct Case {
        const char* json;
        std::string expected_error;  // empty: reads fine
    };
    const Case cases[] = {
        {R"({"speed": 2.5, "lives": 3})", ""},
        {R"({"speed": 25, "lives": 3})", "tuning.json: speed: expected a number from 0 to 20"},
        {R"({"speed": 2.5, "lives": 0})",
         "tuning.json: lives: expected a whole number from 1 to 9"},
        {R"({"speed": "fast", "lives": 3})",
         "tuning.json: speed: expected a number, found a string"},
        {R"({"lives": 3})", ""},  // speed is optional
        {R"({"speed": 2.5})", "tuning.json: lives: missing, expected a number"},
    };
    for (const Case& c : cases) {
        auto data = engine::parse_data_file(c.json, "tuning.json", nullptr);
        ASSERT_TRUE(data) << c.json;
        engine::DataReader r(*data, "tuning.json");
        // The fourth argument is the fallback, so a file without "speed" reads 3.0 and stays free
        // of errors. "lives" is read without one and is therefore required.
        double speed = r.number_in("speed", 0, 20, 3.0);
        int lives = r.integer_in("lives", 1, 9);
        EXPECT_EQ(r.error(), c.expected_error) << c.json;
        // The values are compared only where no error is expected; what a refused read returns is
        // not pinned down here.
        if (c.expected_error.empty()) {
            EXPECT_GE(speed, 0);
            EXPECT_LE(speed, 20);
            EXPECT_EQ(lives, 3);
        }
    }
}

TEST(DataTest, DataFilesMustHoldAnObject) {
    std::string error;
    EXPECT_FALSE(engine::parse_data_file("[1]", "a.json", &error));
    EXPECT_EQ(error, "a.json: expected an object at the top, found a list");
    EXPECT_FALSE(engine::parse_data_file("{", "b.json", &error));
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    // The parser's own wording after the file name is left open.
    EXPECT_EQ(error.rfind("b.json: ", 0), 0u) << error;
    EXPECT_TRUE(engine::parse_data_file("{}", "c.json", &error));
}

}  // namespace
