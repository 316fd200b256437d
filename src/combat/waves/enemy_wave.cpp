/*
 * Erases a single enemy from a wave's list by object address, ignoring null and objects the list
 * doesn't hold.
 */
#include "combat/waves/enemy_wave.h"

#include <algorithm>

namespace kravok {

void EnemyWave::RemoveEnemyFromWave(engine::GameObject* g) {
    if (!g) return;
    auto it = std::find_if(EnemyList.begin(), EnemyList.end(),
                           [g](const engine::Ref<engine::GameObject>& e) { return e.get() == g; });
    if (it != EnemyList.end()) EnemyList.erase(it);
}

}  // namespace kravok
