/*
 * Passes the Player's first contact on to the wave system, then destroys its own object.
 */
#include "combat/waves/area_collider_trigger.h"

#include "combat/waves/enemy_wave_system.h"
#include "platform/physics/collider.h"

namespace kravok {

void AreaColliderTrigger::on_trigger_enter(engine::Collider& other) {
    if (fired_ || !other.game_object().compare_tag("Player")) return;
    // Set first, so another contact cannot start a second wave.
    fired_ = true;
    if (kravok::EnemyWaveSystem* waves = EnemyWaveSystem.get()) waves->StartNewWave();
    world().destroy(&game_object());
}

}  // namespace kravok
