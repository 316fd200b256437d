// Any bytes in test_ad_network.json either read as placements with a name,
// a load time and a failure rate in range, or are refused naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/services/test_ad_network.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto s = engine::TestAdNetworkSettings::parse(text, "test_ad_network.json", &error);
    if (!s) {
        if (error.rfind("test_ad_network.json", 0) != 0) std::abort();
        return 0;
    }
    for (const engine::TestAdPlacement& p : s->placements) {
        if (p.id.empty() || !(p.load_seconds >= 0 && p.load_seconds <= 3600) ||
            !(p.fail_rate >= 0 && p.fail_rate <= 1))
            std::abort();
    }
    return 0;
}
