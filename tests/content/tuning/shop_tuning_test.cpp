// The shop file: the program's built-in copy is the shipped file and gives
// every field; an asset file is read over it; malformed files are refused
// with a message naming the field, and a missing or broken file leaves the
// menus on the built-in prices.
#include "content/tuning/shop_tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "support/test_world.h"

namespace {

// Reads the shipped file byte for byte. If it cannot be opened the result is empty text, which the
// first test checks before comparing.
std::string shop_file_text() {
    std::ifstream in(engine::default_asset_folder() / content::kShopFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShopTuning, TheBuiltInCopyIsTheShippedFileAndGivesEveryField) {
    const std::string shipped = shop_file_text();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(engine::builtin_data(content::kShopFile), shipped);
    // Read with nothing to fall back on, so every field must be there.
    std::string error;
    auto parsed = content::parse_shop_tuning(shipped, "shop.json", nullptr, &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->fighters.size(), 3u);
    EXPECT_EQ(parsed->fighters[0].price, 0);  // fighter 1 is owned from the start
    // The parsed offers are checked once more against the field table's own ranges, so a shipped
    // price or title outside them fails with the fighter's title.
    for (const content::FighterOffer& f : parsed->fighters)
        EXPECT_TRUE(engine::within_ranges(content::kFighterOfferFields, f)) << f.title;
    // These four rows are looked up by name and must be in the shipped file. The lookup gives a
    // null pointer for an unknown row, hence the assert before it is used. A per-level effect
    // above zero means that each level bought changes something.
    for (const char* row : {"power", "speed", "health", "clipsize"}) {
        const content::UpgradeRow* u = parsed->upgrade(row);
        ASSERT_NE(u, nullptr) << row;
        EXPECT_FALSE(u->effect.what.empty()) << row;
        EXPECT_GT(u->effect.per_level, 0) << row;
    }
    for (const content::Deal& d : parsed->medic_deals) EXPECT_GE(d.count, 1);
    for (const content::Deal& d : parsed->air_strike_deals) EXPECT_GE(d.count, 1);
}

// The pieces from here to kRow make up a small valid shop that the malformed cases change one part
// at a time. This one holds both deal lists as bare members, without the outer braces.
const std::string kDeals =
    R"("medic_deals": [{"count": 1, "price": 5}, {"count": 2, "price": 6}, {"count": 3, "price": 7}],
       "air_strike_deals": [{"count": 1, "price": 5}, {"count": 2, "price": 6}, {"count": 3, "price": 7}])";
const std::string kFighters =
    R"("fighters": [{"price": 0, "title": "A"}, {"price": 1, "title": "B"}, {"price": 2, "title": "C"}])";
// The three prices are enough for a final_value of 2. One case below raises it to 4 with the same
// list and is refused over upgrade_prices.
const std::string kRow =
    R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "damage"})";

// The arguments differ in kind: upgrades is only the inside of the list, so rows can be joined
// with commas, while fighters and deals are whole members including their names. The defaults let
// a case spell out just the part it breaks.
std::string shop_file(const std::string& upgrades, const std::string& fighters = kFighters,
                      const std::string& deals = kDeals) {
    return "{" + fighters + ", \"upgrades\": [" + upgrades + "], " + deals + "}";
}

TEST(ShopTuning, MalformedFilesNameTheField) {
    std::string error;
    // The unchanged shop must parse first. Without that, a mistake in the shared pieces could make
    // every case below fail for the wrong reason.
    ASSERT_TRUE(content::parse_shop_tuning(shop_file(kRow), "shop.json", nullptr, &error)) << error;

    struct Case {
        std::string text;
        const char* field;
    };
    // Nothing is passed to fall back on, so a row without "what" is an error. When the levels run
    // backwards, from 3 down to 2, the message names final_value. A key that is not known, such as
    // prize, is refused by its own name.
    const Case cases[] = {
        {"[]", "object"},
        {shop_file(kRow, R"("fighters": [{"price": 0, "title": "A"}])"), "fighters"},
        {shop_file(
             kRow,
             R"("fighters": [{"price": -1, "title": "A"}, {"price": 1, "title": "B"}, {"price": 2, "title": "C"}])"),
         "price"},
        {shop_file(
             R"({"name": "Power!", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})"),
         "name"},
        {shop_file(
             R"({"name": "power", "label": "P", "initial_value": 3, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})"),
         "final_value"},
        {shop_file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 4, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x"})"),
         "upgrade_prices"},
        {shop_file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, -9], "per_level": 0.1, "percent": true, "what": "x"})"),
         "upgrade_prices"},
        {shop_file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true})"),
         "what"},
        {shop_file(
             R"({"name": "power", "label": "P", "initial_value": 1, "final_value": 2, "upgrade_prices": [0, 0, 9], "per_level": 0.1, "percent": true, "what": "x", "prize": 3})"),
         "prize"},
        {shop_file(kRow + "," + kRow), "used twice"},
        {shop_file(kRow, kFighters, R"("medic_deals": [], "air_strike_deals": [])"), "medic_deals"},
    };
    for (const Case& c : cases) {
        // The string is shared by all cases, so a message left from the one before could satisfy
        // the searches below.
        error.clear();
        EXPECT_FALSE(content::parse_shop_tuning(c.text, "shop.json", nullptr, &error)) << c.text;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("shop.json"), std::string::npos) << error;
    }
}

TEST(ShopTuning, AnOverlayGivesOnlyWhatDiffersFromTheBuiltInShop) {
    const content::ShopTuning built_in = content::builtin_shop_tuning();
    std::string error;
    // The second fighter's price and one row's top level: the rest is the
    // built-in shop's.
    auto parsed = content::parse_shop_tuning(
        R"({"fighters": [{}, {"price": 7}, {}],
            "upgrades": [{"name": "power", "final_value": 2}, {"name": "speed"}]})",
        "shop.json", &built_in, &error);
    // Fighters are matched by their place in the list, so the empty objects keep the first and
    // third offers whole. Upgrade rows are matched by their name instead.
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->fighters[1].price, 7);
    EXPECT_EQ(parsed->fighters[1].title, built_in.fighters[1].title);
    EXPECT_EQ(parsed->fighters[2].price, built_in.fighters[2].price);
    ASSERT_EQ(parsed->upgrades.size(), 2u);  // the file's list is the list
    EXPECT_EQ(parsed->upgrade("power")->final_value, 2);
    // Giving a row a new top level leaves its built-in price list as it was, at full length.
    EXPECT_EQ(parsed->upgrade("power")->upgrade_prices, built_in.upgrade("power")->upgrade_prices);
    // A section that the file leaves out altogether comes from the built-in shop.
    EXPECT_EQ(parsed->medic_deals[2].price, built_in.medic_deals[2].price);

    // A new row has nothing to fall back on; a raised top level needs the
    // prices of its new levels.
    EXPECT_FALSE(content::parse_shop_tuning(R"({"upgrades": [{"name": "armour", "label": "A"}]})",
                                            "shop.json", &built_in, &error));
    // Clipsize exists in the built-in shop, but its price list does not reach level 5, so raising
    // the top level alone is refused and the message must point to the prices.
    EXPECT_FALSE(
        content::parse_shop_tuning(R"({"upgrades": [{"name": "clipsize", "final_value": 5}]})",
                                   "shop.json", &built_in, &error));
    EXPECT_NE(error.find("upgrade_prices"), std::string::npos) << error;
}

// Owns a temporary folder for one shop file. The destructor removes it with its contents, which
// lets the loop below start its second round without the file from the first.
struct ShopAssetFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kravok_shop_" + std::to_string(::getpid()));
    ShopAssetFolder() { std::filesystem::create_directories(dir); }
    ~ShopAssetFolder() { std::filesystem::remove_all(dir); }
    void write(const std::string& text) const { std::ofstream(dir / content::kShopFile) << text; }
};

TEST(ShopTuning, ABrokenOrMissingFileLeavesTheBuiltInPrices) {
    const content::ShopTuning built_in = content::builtin_shop_tuning();
    for (const char* text : {"{\"fighters\": 12}", ""}) {
        SCOPED_TRACE(text);
        ShopAssetFolder folder;
        // The first text is valid JSON with a number where the list belongs; the empty one means
        // that no file is written. Both must lead to the same result.
        if (*text) folder.write(text);
        engine::LogCapture log;
        testing_support::TestWorld world;
        // This has to come before the load, which looks for the file under the world's asset root.
        world.resources().set_asset_root(folder.dir);
        auto shop = content::load_shop_tuning(world);
        ASSERT_TRUE(shop);
        ASSERT_EQ(shop->fighters.size(), 3u);
        // The third fighter's price stands for the rest: it must equal the built-in one, not
        // merely be present.
        EXPECT_EQ(shop->fighters[2].price, built_in.fighters[2].price);
        EXPECT_EQ(log.count(engine::LogLevel::Error, "the built-in prices and upgrades are used"),
                  1);
    }
}

}  // namespace
