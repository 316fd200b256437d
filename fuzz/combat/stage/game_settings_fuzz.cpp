// Any bytes in GameSettings.json either read as settings within their
// ranges (a bad value mended to the built-in one) or are refused with a
// message naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "combat/stage/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto settings = kravok::GameSettings::Parse(text, "GameSettings.json", &error);
    if (!settings) {
        if (error.rfind("GameSettings.json", 0) != 0) std::abort();
        return 0;
    }
    if (!engine::within_ranges(kravok::kGameSettingsFields, *settings) || settings->framerate == 0)
        std::abort();
    return 0;
}
