// The shop file: any bytes give either prices and upgrade rows within
// their ranges (a price for every level a row can reach) or an error
// message, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/shop_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = content::parse_shop_tuning(text, "shop.json", &error);
    if (!parsed) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (parsed->fighters.size() != 3) std::abort();
    for (const content::FighterOffer& f : parsed->fighters)
        if (f.price < 0 || f.title.empty()) std::abort();
    for (const content::UpgradeRow& u : parsed->upgrades) {
        if (u.name.empty() || u.final_value < u.initial_value) std::abort();
        if (static_cast<int>(u.upgrade_prices.size()) <= u.final_value) std::abort();
        for (int p : u.upgrade_prices)
            if (p < 0) std::abort();
    }
    for (const content::Deal& d : parsed->medic_deals)
        if (d.count < 1 || d.price < 0) std::abort();
    return 0;
}
