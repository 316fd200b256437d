// Any bytes in analytics.json either read as options within their ranges,
// with no address or an http(s) one, or are refused naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/services/analytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto o = engine::AnalyticsOptions::parse(text, "analytics.json", &error);
    if (!o) {
        if (error.rfind("analytics.json", 0) != 0) std::abort();
        return 0;
    }
    const bool address = o->endpoint.empty() || o->endpoint.starts_with("https://") ||
                         o->endpoint.starts_with("http://");
    const bool sane = address && o->batch_size >= 1 && o->batch_size <= 1000 &&
                      o->send_interval_seconds >= 1 && o->send_interval_seconds <= 86400 &&
                      o->queue_limit >= 1 && o->queue_limit <= 100000;
    if (!sane) std::abort();
    return 0;
}
