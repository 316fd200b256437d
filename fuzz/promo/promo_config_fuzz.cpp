// assets/promo.json, edited by hand or damaged, as any bytes at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/promo/promo_config.h"
#include "platform/core/data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto parsed = engine::Data::parse(text, &error);
    if (!parsed) return 0;
    auto config = kravok::read_promo_config(*parsed, "promo.json", &error);
    if (!config) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // An accepted file is one the client can index without checks failing.
    if (config->accounts.empty() || config->account < 0 ||
        config->account >= static_cast<int>(config->accounts.size()))
        std::abort();
    if (config->house_games.size() != kravok::kHouseGames) std::abort();
    return 0;
}
