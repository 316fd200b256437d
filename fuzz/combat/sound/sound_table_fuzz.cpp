// Any bytes in sound_table.json either read as a table whose every entry
// has a name, numbers within their ranges and at least one known clip, or
// are refused with a message naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "combat/sound/sound_table.h"
#include "platform/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const auto clip = engine::AudioClip::make("a", 8000, 1, std::vector<float>(8, 0.0f));
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    auto table = kravok::ReadSoundTable(
        text, "sound_table.json",
        [](std::string_view name) { return name == "a" ? clip : nullptr; }, &error);
    if (!table) {
        if (error.rfind("sound_table.json", 0) != 0) std::abort();
        return 0;
    }
    for (const kravok::AudioItem& item : *table) {
        if (item.name.empty() || item.clip.empty() ||
            !engine::within_ranges(kravok::kAudioItemFields,
                                   static_cast<const kravok::AudioItemTuning&>(item)))
            std::abort();
        for (const auto& c : item.clip)
            if (!c) std::abort();
    }
    return 0;
}
