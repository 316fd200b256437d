/*
 * Shares out the attack among the enemies by their place in enemyList. SetEnemyTactics first
 * copies the living, active entries into activeEnemies, then walks that copy and sets a tactic on
 * each EnemyAI. The enemy's death leads here through RemoveEnemyFromList, which shares out again.
 * Nothing here moves an enemy; the AI reads its tactic in its own update.
 */
#include "combat/enemies/enemy_manager.h"

#include "platform/core/shared_state.h"

#include <algorithm>

#include "combat/enemies/enemy_ai.h"
#include "combat/waves/enemy_wave_system.h"
#include "platform/core/world.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(EnemyManager::enemyList) EnemyManager::enemyList;
decltype(EnemyManager::enemiesAttackingPlayer) EnemyManager::enemiesAttackingPlayer;
decltype(EnemyManager::activeEnemies) EnemyManager::activeEnemies;
static const engine::SharedStateReset enemymanager_shared_state([] {
    EnemyManager::enemyList.clear();
    EnemyManager::enemiesAttackingPlayer.clear();
    EnemyManager::activeEnemies.clear();
});

namespace {

constexpr int kDefaultMaxAttackers = 3;

// Null for an entry whose object is gone or has no EnemyAI, so the loops below skip it.
EnemyAI* ai_of(const engine::Ref<engine::GameObject>& enemy) {
    return enemy ? enemy->get_component<EnemyAI>() : nullptr;
}

}  // namespace

void EnemyManager::getActiveEnemies() {
    activeEnemies.clear();
    for (const auto& enemy : enemyList) {
        if (enemy && enemy->active_in_hierarchy()) activeEnemies.push_back(enemy);
    }
}

void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    const int attackers = MaxEnemyAttacking();
    int index = 0;
    for (const auto& enemy : activeEnemies) {
        if (EnemyAI* ai = ai_of(enemy))
            ai->SetEnemyTactic(index < attackers ? ENEMYTACTIC::ENGAGE
                                                 : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        // Counts entries without an EnemyAI too. With 3 attackers and 5 active enemies, 0 to 2
        // engage and 3 and 4 hang back.
        ++index;
    }
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    getActiveEnemies();
    for (const auto& enemy : activeEnemies) {
        if (EnemyAI* ai = ai_of(enemy)) ai->SetEnemyTactic(tactic);
    }
}

void EnemyManager::DisableAllEnemyAIs() {
    getActiveEnemies();
    for (const auto& enemy : activeEnemies) {
        if (EnemyAI* ai = ai_of(enemy)) ai->enableAI = false;
    }
}

void EnemyManager::PlayerHasDied() {
    // Must come before the clear, since the AIs are found through enemyList.
    DisableAllEnemyAIs();
    enemyList.clear();
}

int EnemyManager::MaxEnemyAttacking() {
    // The registry is static; the scene to look in is that of its enemies.
    for (const auto& enemy : enemyList) {
        if (!enemy) continue;
        if (auto* waves = enemy->world().find_object_of_type<EnemyWaveSystem>())
            return waves->MaxAttackers;
        // One living enemy is enough to know the scene.
        break;
    }
    return kDefaultMaxAttackers;
}

// The order of the list stays as it is, so the next SetEnemyTactics overrides this choice.
void EnemyManager::setAgressive(const engine::Ref<engine::GameObject>& enemy) {
    if (EnemyAI* ai = ai_of(enemy)) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    getActiveEnemies();
    for (const auto& other : activeEnemies) {
        if (other == enemy) continue;
        if (EnemyAI* ai = ai_of(other)) ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        break;
    }
}

void EnemyManager::RemoveEnemyFromList(const engine::Ref<engine::GameObject>& g) {
    std::erase(enemyList, g);
    // The entries behind the gap move up, so with 3 attackers the fourth enemy now engages.
    SetEnemyTactics();
}

}  // namespace kravok
