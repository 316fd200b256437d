// Links from the makers' server reach the link check as arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/url_policy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view url(reinterpret_cast<const char*>(data), size);
    engine::UrlCheck check = engine::check_url(url);
    std::optional<std::string> page = engine::desktop_url(url);
    // Only allowed links are opened, and what a desktop opens is itself an
    // allowed web page.
    if (page && !check.allowed()) std::abort();
    if (page && engine::check_url(*page).kind != engine::UrlKind::Web) std::abort();
    return 0;
}
