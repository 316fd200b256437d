#include "content/tuning/shop_tuning.h"

#include <algorithm>

#include "content/tuning/fighter_tuning.h"
#include "content/tuning/tuning_data.h"
#include "platform/core/data.h"

namespace content {
namespace {

constexpr const char* kShopFile = "shop.json";
constexpr int kShopMostCoins = 10'000'000;
// A bar shows five levels; pips and effects stay readable up to there.
constexpr int kShopMostLevels = 5;

FighterOffer read_fighter_offer(engine::DataReader r) {
    FighterOffer f;
    f.price = r.integer_in("price", 0, kShopMostCoins);
    f.title = r.string("title");
    f.about = r.string("about", "");
    if (r.ok() && f.title.empty()) r.fail("title", "expected the fighter's name on the panel");
    return f;
}

bool plain_row_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

UpgradeRow read_upgrade(engine::DataReader r) {
    UpgradeRow u;
    u.name = r.string("name");
    if (r.ok() && !plain_row_name(u.name)) r.fail("name", "expected lower-case letters and '_'");
    u.label = r.string("label");
    u.initial_value = r.integer_in("initial_value", 0, kShopMostLevels);
    u.final_value = r.integer_in("final_value", 0, kShopMostLevels);
    if (r.ok() && u.final_value < u.initial_value)
        r.fail("final_value", "expected at least initial_value");
    for (double p : r.numbers("upgrade_prices")) {
        if (p < 0 || p > kShopMostCoins || p != static_cast<int>(p)) {
            r.fail("upgrade_prices", "expected whole numbers from 0 to 10000000");
            break;
        }
        u.upgrade_prices.push_back(static_cast<int>(p));
    }
    if (r.ok() && static_cast<int>(u.upgrade_prices.size()) <= u.final_value)
        r.fail("upgrade_prices", "expected a price for every level up to final_value");
    u.effect.per_level = static_cast<float>(r.number_in("per_level", 0, 10));
    u.effect.percent = r.boolean("percent");
    u.effect.what = r.string("what");
    return u;
}

std::array<Deal, 3> read_shop_deals(engine::DataReader& root, std::string_view field) {
    std::array<Deal, 3> deals;
    std::vector<engine::DataReader> list = root.array(field);
    if (root.ok() && list.size() != deals.size()) {
        root.fail(field, "expected three deals");
        return deals;
    }
    for (std::size_t i = 0; i < list.size() && root.ok(); ++i) {
        deals[i].count = list[i].integer_in("count", 1, 99);
        deals[i].price = list[i].integer_in("price", 0, kShopMostCoins);
    }
    return deals;
}

}  // namespace

const UpgradeRow* ShopTuning::upgrade(std::string_view name) const {
    for (const UpgradeRow& u : upgrades)
        if (u.name == name) return &u;
    return nullptr;
}

std::optional<ShopTuning> parse_shop_tuning(std::string_view text, const std::string& source,
                                            std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    ShopTuning shop;
    for (engine::DataReader f : root.array("fighters")) {
        shop.fighters.push_back(read_fighter_offer(f));
        if (!root.ok()) break;
    }
    if (root.ok() && shop.fighters.size() != static_cast<std::size_t>(kFighterCount))
        root.fail("fighters",
                  "expected one entry per fighter (" + std::to_string(kFighterCount) + ")");
    if (root.ok()) shop.upgrades = read_named_entries<UpgradeRow>(root, "upgrades", read_upgrade);
    if (root.ok()) shop.medic_deals = read_shop_deals(root, "medic_deals");
    if (root.ok()) shop.air_strike_deals = read_shop_deals(root, "air_strike_deals");
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return shop;
}

ShopTuning default_shop_tuning() {
    ShopTuning shop;
    shop.fighters = {{0, "BRAWLER", "Even speed, reach and damage"},
                     {250, "SPRINTER", "Light and quick: fast short punches, long chains"},
                     {500, "BRUTE", "Big and slow: long reach, heavy blows that knock down"}};
    shop.upgrades = {
        {"power", "POWER", 1, 5, {0, 0, 40, 80, 140, 220}, {0.25f, true, "damage"}},
        {"speed", "SPEED", 1, 5, {0, 0, 30, 60, 100, 160}, {0.06f, true, "walk speed"}},
        {"health", "HEALTH", 1, 5, {0, 0, 40, 80, 140, 220}, {0.15f, true, "hit points"}},
        {"clipsize", "KNIVES", 1, 3, {0, 0, 60, 120}, {1, false, "knives a pickup"}},
    };
    shop.medic_deals = {Deal{1, 500}, Deal{3, 800}, Deal{5, 1000}};
    shop.air_strike_deals = shop.medic_deals;
    return shop;
}

std::shared_ptr<const ShopTuning> load_shop_tuning(engine::World& world) {
    return load_tuning<ShopTuning>(world, kShopFile, parse_shop_tuning, default_shop_tuning,
                                   "the built-in prices and upgrades are used");
}

}  // namespace content
