#include "combat/waves/enemy_spawner.h"

#include <string>

#include "combat/waves/array_start_pos.h"
#include "combat/waves/level_enemy_count.h"
#include "level/state/game_manager.h"
#include "progress/game_data.h"

namespace kravok {

namespace {
// The level's entry of a per-level table; a level beyond the table is a
// content fault, logged, and counts as 0 so the level still runs.
int entry_for_level(const std::vector<int>& table, int level_no, const char* table_name) {
    if (level_no >= 0 && level_no < static_cast<int>(table.size())) return table[level_no];
    if (!table.empty())
        engine::log_error(std::string("enemy_spawner: ") + table_name + " has no entry for level " +
                          std::to_string(level_no));
    return 0;
}
}  // namespace

void enemy_spawner::start() {
    waves_completed = false;
    can_gen_enemies = false;
    current_wave = 0;
    level_no = game_data::Instance(world()).level_no;

    if (engine::GameObject* level = world().find_with_tag("level"))
        start_positions_script = level->get_component<array_start_pos>();
    if (array_start_pos* starts = start_positions_script.get())
        pos_to_spawn = starts->enemy_start_pos;
    max_waves = entry_for_level(number_of_waves, level_no, "number_of_waves");
    if (engine::GameObject* gui = world().find_with_tag("Ingamegui"))
        game_manager_script = gui->get_component<GameManager>();

    const int initial = entry_for_level(intial_enmies, level_no, "intial_enmies");
    if (initial > 0) {
        if (array_start_pos* starts = start_positions_script.get()) {
            starts->can_gen = true;
            starts->enemy_to_spawn = initial;
        }
    }
    // Every enemy this spawner will release: the initial ones and each wave's.
    // A level may have pre-placed waves as well, whose count is kept.
    const int per_wave = entry_for_level(number_of_waves, level_no, "number_of_waves");
    if (GameManager* gm = game_manager_script.get())
        AddToLevelEnemies(*gm, initial + max_waves * per_wave);
}

void enemy_spawner::update() {
    if (current_wave >= max_waves) {
        if (!waves_completed) {
            GameManager::waves_completed = true;
            waves_completed = true;
        }
        return;
    }

    if (!can_gen_enemies) {
        // The first frames give the initial enemies time to appear.
        ++counter;
        if (counter >= 5 && !world().find_with_tag("Enemy")) {
            can_gen_enemies = true;
            number_to_generate = entry_for_level(number_of_waves, level_no, "number_of_waves");
        }
    }
    if (!can_gen_enemies) return;

    if (number_to_generate < 1) {
        can_gen_enemies = false;
        ++current_wave;
        if (current_wave >= max_waves) GameManager::waves_completed = true;
        return;
    }

    // One enemy a frame, at a random spawn point.
    --number_to_generate;
    if (pos_to_spawn.empty()) {
        engine::log_error("enemy_spawner: no spawn points, an enemy of the wave is left out");
        return;
    }
    const int r = world().random().range(0, static_cast<int>(pos_to_spawn.size()));
    engine::GameObject* point = pos_to_spawn[r].get();
    if (!point || r >= static_cast<int>(enemy_soldier_prefab.size())) {
        engine::log_error("enemy_spawner: spawn point " + std::to_string(r) +
                          " has no point or no enemy template; the lists must be parallel");
        return;
    }
    const engine::Vec3 at = point->transform().position();
    if (effect) world().instantiate(effect, at, engine::Quat::identity());
    world().instantiate(enemy_soldier_prefab[r], at, engine::Quat::identity());
}

}  // namespace kravok
