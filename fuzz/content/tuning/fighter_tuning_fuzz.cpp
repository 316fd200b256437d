// The fighter numbers file: any bytes give either three fighters within
// their ranges or an error message, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/fighter_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = content::parse_fighter_tuning(text, "fighters.json", &error);
    if (!parsed) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (parsed->size() != 3) std::abort();
    for (const content::FighterTuning& t : *parsed) {
        if (t.name.empty() || t.PunchCombo.empty() || t.KickCombo.empty()) std::abort();
        if (!std::isfinite(t.walkSpeed) || t.MaxHp < 1 || t.knockdownHitCount < 1) std::abort();
        for (const auto& a : t.PunchCombo)
            if (!(a.duration > 0) || a.damage < 0 || a.animTrigger.empty()) std::abort();
    }
    return 0;
}
