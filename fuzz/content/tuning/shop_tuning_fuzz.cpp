// The shop file: any bytes give either prices and upgrade rows within
// their table ranges (a price for every level a row can reach) or an error
// message, never a crash. Each input is read alone and over the built-in
// shop.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/shop_tuning.h"

namespace {

void check_shop(const content::ShopTuning& shop) {
    if (shop.fighters.size() != 3) std::abort();
    for (const content::FighterOffer& f : shop.fighters)
        if (!engine::within_ranges(content::kFighterOfferFields, f) || f.title.empty())
            std::abort();
    for (const content::UpgradeRow& u : shop.upgrades) {
        if (u.name.empty() || u.final_value < u.initial_value) std::abort();
        if (!engine::within_ranges(content::kUpgradeRowFields, u) ||
            !engine::within_ranges(content::kUpgradeEffectFields, u.effect))
            std::abort();
        if (static_cast<int>(u.upgrade_prices.size()) <= u.final_value) std::abort();
        for (int p : u.upgrade_prices)
            if (p < 0 || p > content::kMostCoins) std::abort();
    }
    for (const auto* deals : {&shop.medic_deals, &shop.air_strike_deals})
        for (const content::Deal& d : *deals)
            if (!engine::within_ranges(content::kDealFields, d)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const content::ShopTuning built_in = content::builtin_shop_tuning();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const content::ShopTuning* base :
         {static_cast<const content::ShopTuning*>(nullptr), &built_in}) {
        std::string error;
        auto parsed = content::parse_shop_tuning(text, "shop.json", base, &error);
        if (!parsed) {
            if (error.empty()) std::abort();
            continue;
        }
        check_shop(*parsed);
    }
    return 0;
}
