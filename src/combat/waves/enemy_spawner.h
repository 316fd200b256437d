#pragma once
// The level spawner: per-level tables (indexed by game_data's level number,
// entry 0 unused) say how many waves a level has and how many enemies each
// wave releases. A wave is released, one enemy a frame at random spawn
// points, whenever no object tagged "Enemy" is left; the level controller
// learns when the last wave has been released.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class GameManager;
class array_start_pos;

class enemy_spawner : public engine::Component {
  public:
    std::vector<int> intial_enmies;
    // Parallel to the spawn points: spawn point i always produces template i.
    std::vector<engine::Template> enemy_soldier_prefab;
    // For a level: the number of waves, and the enemies of each wave.
    std::vector<int> number_of_waves;
    engine::Template effect;
    std::vector<engine::Ref<engine::GameObject>> pos_to_spawn;
    int counter = 0;
    bool can_gen_enemies = false;
    int number_to_generate = 0;
    bool waves_completed = false;
    int current_wave = 0;
    int max_waves = 0;
    int level_no = 0;
    engine::Ref<GameManager> game_manager_script;
    engine::Ref<array_start_pos> start_positions_script;

    void start() override;
    void update() override;
};

}  // namespace kravok
