// Any bytes in GameSettings.json either read as settings within their
// ranges or are refused with a message naming the file.
#include <cmath>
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
    const bool sane =
        std::isfinite(settings->timeScale) && settings->timeScale > 0 &&
        settings->MusicVolume >= 0 && settings->MusicVolume <= 1 && settings->SFXVolume >= 0 &&
        settings->SFXVolume <= 1 &&
        (settings->framerate == -1 || (settings->framerate >= 1 && settings->framerate <= 1000));
    if (!sane) std::abort();
    return 0;
}
