#pragma once
// The economy of the menus (assets/shop.json): what each fighter costs,
// the upgrade rows every fighter has (levels, the price of each level and
// what a level does in a fight), and the store's medic-pack and air-strike
// deals.
//
// The file is the only home of these numbers; the program carries the
// shipped copy as its fallback (see platform/core/tunables.h).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/fighters/upgrade_effect.h"
#include "platform/core/tunables.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kShopFile = "shop.json";
inline constexpr int kMostCoins = 10'000'000;
// A bar shows five levels; pips and effects stay readable up to there.
inline constexpr int kMostUpgradeLevels = 5;

struct FighterOffer {
    int price = 0;  // 0: owned from the start
    std::string title;
    std::string about;
};

inline constexpr engine::Field<FighterOffer> kFighterOfferFields[] = {
    {"price", &FighterOffer::price, 0, kMostCoins},
    {"title", &FighterOffer::title},
    {"about", &FighterOffer::about, engine::kOptional},
};

struct UpgradeRow {
    std::string name;   // the key's attribute: "weapon_n_<name>"
    std::string label;  // shown on the row
    int initial_value = 0;
    int final_value = 0;
    // Element k is the price of reaching level k (elements up to final_value).
    std::vector<int> upgrade_prices;
    kravok::UpgradeEffect effect;
};

// Besides "name", "upgrade_prices" and the effect's fields below.
inline constexpr engine::Field<UpgradeRow> kUpgradeRowFields[] = {
    {"label", &UpgradeRow::label},
    {"initial_value", &UpgradeRow::initial_value, 0, kMostUpgradeLevels},
    {"final_value", &UpgradeRow::final_value, 0, kMostUpgradeLevels},
};

inline constexpr engine::Field<kravok::UpgradeEffect> kUpgradeEffectFields[] = {
    {"per_level", &kravok::UpgradeEffect::per_level, 0, 10},
    {"percent", &kravok::UpgradeEffect::percent},
    {"what", &kravok::UpgradeEffect::what},
};

struct Deal {
    int count = 0;
    int price = 0;
};

inline constexpr engine::Field<Deal> kDealFields[] = {
    {"count", &Deal::count, 1, 99},
    {"price", &Deal::price, 0, kMostCoins},
};

struct ShopTuning {
    std::vector<FighterOffer> fighters;  // fighter 1 first
    std::vector<UpgradeRow> upgrades;
    std::array<Deal, 3> medic_deals;
    std::array<Deal, 3> air_strike_deals;

    // The row named `name`, or nullptr.
    const UpgradeRow* upgrade(std::string_view name) const;
};

// The attribute names whose levels a fight reads.
inline constexpr std::string_view kPowerUpgrade = "power";
inline constexpr std::string_view kSpeedUpgrade = "speed";
inline constexpr std::string_view kHealthUpgrade = "health";
inline constexpr std::string_view kClipsizeUpgrade = "clipsize";

// Parses the file's text: three fighter offers (fighters 1, 2 and 3), the
// named upgrade rows and three deals of each kind, every field given, or
// (with `built_in`) only what differs from the built-in entry of that
// number or name. nullopt with a message naming `source` and the field
// when it is malformed or out of range.
std::optional<ShopTuning> parse_shop_tuning(std::string_view text, const std::string& source,
                                            const ShopTuning* built_in, std::string* error);

// The shipped file's shop, as the program carries it.
ShopTuning builtin_shop_tuning();

// Read once per world; a missing or broken file is logged and the built-in
// numbers stand in.
std::shared_ptr<const ShopTuning> load_shop_tuning(engine::World& world);

}  // namespace content
