#pragma once
// The economy of the menus (assets/shop.json): what each fighter costs,
// the upgrade rows every fighter has (levels, the price of each level and
// what a level does in a fight), and the store's medic-pack and air-strike
// deals.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/fighters/upgrade_effect.h"

namespace engine {
class World;
}

namespace content {

struct FighterOffer {
    int price = 0;  // 0: owned from the start
    std::string title;
    std::string about;
};

struct UpgradeRow {
    std::string name;   // the key's attribute: "weapon_n_<name>"
    std::string label;  // shown on the row
    int initial_value = 1;
    int final_value = 5;
    // Element k is the price of reaching level k (elements up to final_value).
    std::vector<int> upgrade_prices;
    kravok::UpgradeEffect effect;
};

struct Deal {
    int count = 1;
    int price = 0;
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

// Parses the file's text; nullopt with a message naming `source` and the
// field when it is malformed or out of range.
std::optional<ShopTuning> parse_shop_tuning(std::string_view text, const std::string& source,
                                            std::string* error);
ShopTuning default_shop_tuning();
// Read once per world; a missing or broken file is logged and the built-in
// numbers stand in.
std::shared_ptr<const ShopTuning> load_shop_tuning(engine::World& world);

}  // namespace content
