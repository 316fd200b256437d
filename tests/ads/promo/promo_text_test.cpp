/*
 * Checks the text helpers that take apart what promotion servers send: lists, game ids, the
 * geolocation reply, store links and game names. Each helper is a plain function from text to a
 * result, so the tests are mostly tables of input and expected output. Malformed input is expected
 * to give an empty, missing or false result.
 */
#include "ads/promo/promo_text.h"

#include <gtest/gtest.h>

namespace {

using kravok::cut_game_id;
using Entries = std::vector<std::string>;

TEST(PromoText, ListsSplitAtCommasAndLineBreaksDroppingEmptyEntries) {
    struct Case {
        const char* text;
        Entries list;    // "," or "\n"
        Entries commas;  // "," only
    };
    // Entries are trimmed after the split. With commas alone, "a\nb\n" stays one entry that keeps
    // its inner line break and loses the last one.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}, {"a\nb"}},
        {",,a,,\n\nb,", {"a", "b"}, {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a\r\nb"}},
        {"  a , b\t", {"a", "b"}, {"a", "b"}},
        {"", {}, {}},
        {",\n,\r\n", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kravok::split_list(c.text), c.list) << c.text;
        EXPECT_EQ(kravok::split_commas(c.text), c.commas) << c.text;
    }
}

TEST(PromoText, AGameIdIsCutAtItsSecondDash) {
    struct Case {
        const char* id;
        const char* part1;
        const char* part2;
    };
    // The second part ends at the fourth dash, so "a-b-c-d-e-f" gives "a-b" and "c-d" and drops
    // the rest. Empty pieces count: "--x" has two of them before "x", which makes the first part a
    // lone dash.
    const Case cases[] = {
        {"a-b-c-d", "a-b", "c-d"},
        {"neon-racer-kravok-studio", "neon-racer", "kravok-studio"},
        {"a-b-c-d-e-f", "a-b", "c-d"},
        {"a-b-c", "a-b", "c"},
        {"a-b-", "a-b", ""},
        {"a-b", "a-b", ""},
        {"plain", "plain", ""},
        {"", "", ""},
        {"--x", "-", "x"},
    };
    for (const Case& c : cases) {
        auto parts = cut_game_id(c.id);
        EXPECT_EQ(parts.part1, c.part1) << c.id;
        EXPECT_EQ(parts.part2, c.part2) << c.id;
    }
}

TEST(PromoText, TheCountryIsTheFifthToken) {
    struct Case {
        const char* body;
        std::optional<std::string> country;
    };
    // Quotes, commas and colons separate tokens, runs of them count once, and braces are tokens
    // too. The first reply therefore reads {, status, success, country, Pakistan, and the answer
    // depends on the order of its fields.
    const Case cases[] = {
        {R"({"status":"success","country":"Pakistan","countryCode":"PK"})", "Pakistan"},
        {R"({"status":"success","country":"Chile"})", "Chile"},
        {R"({"a":"b"})", std::nullopt},  // four tokens
        {"", std::nullopt},
        {"1,2,3,4,five", "five"},
        {"1,,2::3\"\"4,\x01\x02", std::nullopt},  // a control character in token five
    };
    for (const Case& c : cases) EXPECT_EQ(kravok::country_from_reply(c.body), c.country) << c.body;
    // A country may be at most 64 bytes long; a longer one is refused, not shortened.
    EXPECT_EQ(kravok::country_from_reply("1,2,3,4," + std::string(65, 'x')), std::nullopt);
    EXPECT_EQ(kravok::country_from_reply("1,2,3,4," + std::string(64, 'x')), std::string(64, 'x'));
}

TEST(PromoText, ALinkToTheAppItselfIsSelfPromotion) {
    const std::string self = "com.kravok.game";
    struct Case {
        const char* link;
        bool promotes;
    };
    // The id must match as a whole, so "com.kravok.game2" fails although it begins with the app's
    // id, while a further parameter such as "&hl=en" does no harm.
    const Case cases[] = {
        {"market://details?id=com.kravok.game", true},
        {"https://play.google.com/store/apps/details?id=com.kravok.game", true},
        {"market://details?id=com.kravok.game&hl=en", true},
        {"market://details?==id=com.kravok.game", false},  // "id" is piece two
        {"market://details?id=com.kravok.game2", false},
        {"market://details?id=com.other.game", false},
        {"https://example.com/no-query", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(kravok::promotes_app(c.link, self), c.promotes) << c.link;
    // An empty app id matches nothing, not even a link whose own id is empty.
    EXPECT_FALSE(kravok::promotes_app("market://details?id=", ""));
}

TEST(PromoText, OnlyPlainGameIdsAreUsed) {
    for (const char* id : {"a-b-c-d", "neon_racer-v2-kravok.studio", "x"})
        EXPECT_TRUE(kravok::usable_game_id(id)) << id;
    // Single dots are allowed, as in "kravok.studio" above, but ".." is refused even as the last
    // part of an id.
    for (const char* id : {"", "a/b", "../x", "a-b-..", "a?b", "a%2e", "a b", "é"})
        EXPECT_FALSE(kravok::usable_game_id(id)) << id;
}

TEST(PromoText, LongGameNamesAreCutAtACharacterBoundary) {
    EXPECT_EQ(kravok::shown_game_name("Tower Siege"), "Tower Siege");
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "é";  // two bytes each
    std::string shown = kravok::shown_game_name(accents);
    EXPECT_EQ(shown.size(), 40u);
    // The limit is 40 bytes. One byte for "a" and 19 accented letters make 39; a twentieth would
    // end at byte 41, so it is left out whole.
    EXPECT_EQ(kravok::shown_game_name("a" + accents).size(), 39u);  // never half a letter
}

}  // namespace
