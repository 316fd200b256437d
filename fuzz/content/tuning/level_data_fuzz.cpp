// A level file: any bytes give either a level whose every number lies in
// its table range, with an enemy and a known theme, or an error message,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/scenery/scenery_themes.h"
#include "content/tuning/level_data.h"

namespace {
// Every list shares the Placement type but has its own range table, so the caller must pair each
// list with the right table. An empty list passes.
bool placed_within(engine::FieldTable<content::Placement> table,
                   const std::vector<content::Placement>& placements) {
    for (const content::Placement& p : placements)
        if (!engine::within_ranges(table, p)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // The parser gets a view of exactly size bytes, with no closing zero to stop at, and size may
    // be 0.
    auto level = content::parse_level(text, "levels/01.json", nullptr, &error);
    if (!level) {
        // A refusal has to carry a message; unlike some sibling targets, this one does not ask
        // that it name the file.
        if (error.empty()) std::abort();
        return 0;
    }
    if (level->enemy_count() < 1 || !content::is_scenery_theme(level->theme)) std::abort();
    if (!engine::within_ranges(content::kLevelFields, *level) ||
        !engine::within_ranges(content::kLevelSpawnerFields, level->spawner) ||
        !placed_within(content::kLevelSpawnPointFields, level->spawner.points) ||
        !placed_within(content::kLevelItemFields, level->crates) ||
        !placed_within(content::kLevelWeaponFields, level->weaponPickups) ||
        !placed_within(content::kLevelItemFields, level->healthPickups))
        std::abort();
    // The boss numbers count only when the level has a boss, so they go unchecked otherwise.
    if (level->has_boss() && !engine::within_ranges(content::kLevelBossFields, level->boss))
        std::abort();
    // A level with no waves skips this loop, but the enemy count above must still be at least 1.
    for (const content::WaveLayout& w : level->waves) {
        if (!engine::within_ranges(content::kLevelWaveFields, w) ||
            !placed_within(content::kLevelEnemyFields, w.enemies))
            std::abort();
    }
    return 0;
}
