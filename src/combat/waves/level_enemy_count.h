#pragma once
// The enemies of a level, as the level controller counts them for the
// score (GameManager::total_enemies, -1 until a source has counted). A
// level may bring both enemy sources, pre-placed waves and a spawner; each
// adds the enemies it brings, so neither overwrites the other's.

#include "level/state/game_manager.h"

namespace kravok {

inline void AddToLevelEnemies(GameManager& level, int enemies) {
    level.total_enemies = (level.total_enemies < 0 ? 0 : level.total_enemies) + enemies;
}

}  // namespace kravok
