// The shop file: the shipped file reads back as the built-in prices,
// malformed files are refused with a message naming the field.
#include "content/tuning/shop_tuning.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/paths.h"

namespace {

std::string shop_file_text() {
    std::ifstream in(engine::default_asset_folder() / "shop.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShopTuning, TheShippedFileIsTheBuiltInShop) {
    std::string error;
    auto parsed = content::parse_shop_tuning(shop_file_text(), "shop.json", &error);
    ASSERT_TRUE(parsed) << error;
    const content::ShopTuning built_in = content::default_shop_tuning();
    ASSERT_EQ(parsed->fighters.size(), built_in.fighters.size());
    for (std::size_t i = 0; i < built_in.fighters.size(); ++i) {
        EXPECT_EQ(parsed->fighters[i].price, built_in.fighters[i].price);
        EXPECT_EQ(parsed->fighters[i].title, built_in.fighters[i].title);
    }
    EXPECT_EQ(parsed->fighters[0].price, 0);  // fighter 1 is owned from the start
    ASSERT_EQ(parsed->upgrades.size(), built_in.upgrades.size());
    for (std::size_t i = 0; i < built_in.upgrades.size(); ++i) {
        const auto& a = parsed->upgrades[i];
        const auto& b = built_in.upgrades[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.initial_value, b.initial_value);
        EXPECT_EQ(a.final_value, b.final_value);
        EXPECT_EQ(a.upgrade_prices, b.upgrade_prices);
        EXPECT_FLOAT_EQ(a.effect.per_level, b.effect.per_level);
        EXPECT_EQ(a.effect.percent, b.effect.percent);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parsed->medic_deals[i].price, built_in.medic_deals[i].price);
        EXPECT_EQ(parsed->air_strike_deals[i].count, built_in.air_strike_deals[i].count);
    }
    for (const char* row : {"power", "speed", "health", "clipsize"})
        EXPECT_NE(parsed->upgrade(row), nullptr) << row;
}

TEST(ShopTuning, MalformedFilesNameTheField) {
    const std::string deals =
        R"("medic_deals": [{"count": 1, "price": 5}, {"count": 2, "price": 6}, {"count": 3, "price": 7}],
           "air_strike_deals": [{"count": 1, "price": 5}, {"count": 2, "price": 6}, {"count": 3, "price": 7}])";
    const std::string fighters =
        R"("fighters": [{"price": 0, "title": "A"}, {"price": 1, "title": "B"}, {"price": 2, "title": "C"}])";
    auto file = [&](const std::string& upgrades, const std::string& f, const std::string& d) {
        return "{" + f + ", \"upgrades\": [" + upgrades + "], " + d + "}";
    };
    const std::string row =
        R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "damage"})";
    std::string error;
    ASSERT_TRUE(content::parse_shop_tuning(file(row, fighters, deals), "shop.json", &error))
        << error;

    struct Case {
        std::string text;
        const char* field;
    };
    const Case cases[] = {
        {"[]", "object"},
        {file(row, R"("fighters": [{"price": 0, "title": "A"}])", deals), "fighters"},
        {file(
             row,
             R"("fighters": [{"price": -1, "title": "A"}, {"price": 1, "title": "B"}, {"price": 2, "title": "C"}])",
             deals),
         "price"},
        {file(
             R"({"name": "Power!", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})",
             fighters, deals),
         "name"},
        {file(
             R"({"name": "power", "label": "P", "initial_value": 3, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})",
             fighters, deals),
         "final_value"},
        {file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 4, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})",
             fighters, deals),
         "upgrade_prices"},
        {file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, -9], "per_level": 0.1, "percent": true, "what": "x"})",
             fighters, deals),
         "upgrade_prices"},
        {file(row + "," + row, fighters, deals), "used twice"},
        {file(row, fighters, R"("medic_deals": [], "air_strike_deals": [])"), "medic_deals"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(content::parse_shop_tuning(c.text, "shop.json", &error)) << c.text;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("shop.json"), std::string::npos) << error;
    }
}

}  // namespace
