#pragma once
// The level content's spawn-point holder (on the object tagged "level"):
// puts the fighter at its start when created and creates the level's
// initial enemies, one a frame, when the spawner asks for them.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class array_start_pos : public engine::Component {
  public:
    engine::Ref<engine::GameObject> player_start_pos;
    std::vector<engine::Ref<engine::GameObject>> enemy_start_pos;
    int enemy_to_spawn = -1;
    // Parallel to enemy_start_pos.
    std::vector<engine::Template> enemy;
    bool can_gen = false;
    int temp_random = 0;

    void awake() override;
    void update() override;
};

}  // namespace kravok
