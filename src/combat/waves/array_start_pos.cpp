/*
 * Moves the player to the start point on awake, then creates the initial enemies, at most one per
 * update, while can_gen is set and some remain. The drawn index picks both the point and the
 * template.
 */
#include "combat/waves/array_start_pos.h"

#include <string>

namespace kravok {

void array_start_pos::awake() {
    engine::GameObject* start = player_start_pos.get();
    engine::GameObject* player = world().find_with_tag("Player");
    if (start && player) player->transform().set_position(start->transform().position());
}

void array_start_pos::update() {
    if (!can_gen || enemy_to_spawn <= 0) return;
    const int points = static_cast<int>(enemy_start_pos.size());
    if (points == 0) {
        engine::log_error("array_start_pos: no enemy start positions for the initial enemies");
        // Dropping the count keeps the error from being logged at every update.
        enemy_to_spawn = 0;
        return;
    }
    // Two enemies in a row rarely start at the same point: one redraw.
    int a = world().random().range(0, points);
    if (a == temp_random) a = world().random().range(0, points);
    temp_random = a;
    // Counted before the entry is checked, so a bad entry uses up its enemy instead of being
    // retried.
    --enemy_to_spawn;

    engine::GameObject* point = enemy_start_pos[a].get();
    if (!point || a >= static_cast<int>(enemy.size())) {
        engine::log_error("array_start_pos: start position " + std::to_string(a) +
                          " has no point or no enemy template; the lists must be parallel");
        return;
    }
    world().instantiate(enemy[a], point->transform().position(), engine::Quat::identity());
}

}  // namespace kravok
