// Any bytes given to the arena level's reader either give a level whose
// numbers are all within their ranges, or an error that names the file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/arena_level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto level = content::parse_arena_level(text, "fuzz.json", &error);
    if (!level) {
        if (error.rfind("fuzz.json", 0) != 0) std::abort();
        return 0;
    }
    for (const content::WeaponTuning& w : level->weapons) {
        if (w.timesToUse < 1 || !std::isfinite(w.CollSize)) std::abort();
    }
    for (const content::Placement& p : level->weaponPickups) {
        if (!level->weapon(p.what)) std::abort();
    }
    if (!std::isfinite(level->projectileSpeed) || level->projectileSpeed <= 0) std::abort();
    if ((level->spawnerWaves > 0 || level->spawnerInitialEnemies > 0) && level->spawnPoints.empty())
        std::abort();
    return 0;
}
