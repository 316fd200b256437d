// The enemy numbers file: any bytes give either tuning within its ranges
// or an error message, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/enemy_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = content::parse_enemy_tuning(text, "enemies.json", &error);
    if (!parsed) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const content::EnemyTuning& t : *parsed) {
        if (t.name.empty() || t.attacks.empty()) std::abort();
        if (!std::isfinite(t.walkSpeed) || t.defendChance < 0 || t.defendChance > 100) std::abort();
        for (const auto& a : t.attacks)
            if (!(a.duration > 0) || a.damage < 0) std::abort();
    }
    return 0;
}
