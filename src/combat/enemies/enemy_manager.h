#pragma once
// EnemyManager: the static registry of the level's enemies. It decides
// which enemies engage the fighter and which hang back at middle distance,
// so that only a few (the wave system's MaxAttackers, 3 without one) attack
// at once, and it silences every enemy when the fighter dies.
//
// The lists live for the whole run and are emptied only by the fighter's
// death; tests that touch them clear them first.

#include <vector>

#include "combat/enemies/enemy_tactic.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace kravok {

class EnemyManager {
  public:
    EnemyManager() = delete;

    // Every enemy that has started and not died, in order of start.
    static std::vector<engine::Ref<engine::GameObject>> enemyList;
    // Kept for the fighter's side; nothing fills it.
    static std::vector<engine::Ref<engine::GameObject>> enemiesAttackingPlayer;
    // The entries of enemyList that exist and are active, in the same
    // order; rebuilt by getActiveEnemies before every use.
    static std::vector<engine::Ref<engine::GameObject>> activeEnemies;

    static void getActiveEnemies();
    // The first MaxEnemyAttacking() active enemies engage, the rest keep
    // middle distance.
    static void SetEnemyTactics();
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();
    // MaxAttackers of the scene's EnemyWaveSystem, 3 when there is none.
    static int MaxEnemyAttacking();
    // A passive enemy that was hit joins the attack; the first other active
    // enemy drops back to middle distance.
    static void setAgressive(const engine::Ref<engine::GameObject>& enemy);
    static void RemoveEnemyFromList(const engine::Ref<engine::GameObject>& g);
};

}  // namespace kravok
