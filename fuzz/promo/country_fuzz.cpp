// The geolocation service's reply, as any bytes at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/promo/promo_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto country = kravok::country_from_reply(body)) {
        // What is stored is a short piece of the reply with no separators.
        if (country->empty() || country->size() > kravok::kMaxCountryLength) std::abort();
        if (country->find_first_of(",:\"") != std::string::npos) std::abort();
        if (body.find(*country) == std::string_view::npos) std::abort();
    }
    return 0;
}
