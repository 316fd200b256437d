#pragma once
// EnemyAI: the decision maker of an enemy, on top of its body
// (EnemyActions). Every frame it puts the distance to the target into a
// RANGE band and then walks in, keeps its distance, attacks or idles by its
// ENEMYTACTIC. Whatever the tactic, an enemy that sees the fighter in its
// attack range strikes once its attack interval has passed.
//
// Death lives here too: the body leaves the registry, drops to the layer
// "Default" (no hit box finds it any more), plays its death and blinks out,
// and is removed about 4 s later. A hit that still reaches the dead body
// (projectiles look for the tag, not the layer) is ignored.

#include <vector>

#include "combat/enemies/enemy_actions.h"

namespace kravok {

class EnemyAI : public EnemyActions {
  public:
    // The AI runs. Templates switch it on; the code only switches it off.
    bool enableAI = false;
    // The states in which the AI may act.
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;
    void fixed_update() override;

    void AI();
    RANGE GetDistanceToTarget();
    void SetEnemyTactic(ENEMYTACTIC tactic);
    // 0.1 s after start, once enemies that started together are registered.
    void SetZSpread();
    // The message "Death" from the HealthSystem. Runs once.
    void Death();
    // The message from an air strike overhead: the enemy dies as from a
    // killing blow.
    void die_with_air_strike();
};

}  // namespace kravok
