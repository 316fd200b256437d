#include "combat/units/health_system.h"

#include "platform/core/shared_state.h"

#include <algorithm>

#include "progress/game_data.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(HealthSystem::onHealthChange) HealthSystem::onHealthChange;
static const engine::SharedStateReset healthsystem_shared_state([] {
    HealthSystem::onHealthChange.clear();
});

int HealthSystem::EnemyHpForLevel(int level) {
    if (level < 5) return 10;
    if (level <= 8) return 13;
    if (level <= 10) return 16;
    if (level <= 15) return 22;
    return 30;
}

void HealthSystem::start() {
    level_no = game_data::Instance(world()).level_no;
    // Enemies scale with the level; the fighter keeps what his template says.
    if (!is_player) {
        MaxHp = levelMaxHp > 0 ? levelMaxHp : EnemyHpForLevel(level_no);
        CurrentHp = MaxHp;
    }
}

void HealthSystem::SubstractHealth(int damage) {
    if (!invulnerable) {
        CurrentHp = std::clamp(CurrentHp - damage, 0, std::max(MaxHp, 0));
        // Sent on every hit at zero: the receivers ignore repeats.
        if (CurrentHp == 0) send_message("Death");
    }
    SendUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
    // A negative amount hurts, floored at 0, but is no killing blow.
    CurrentHp = std::clamp(CurrentHp + amount, 0, std::max(MaxHp, 0));
    SendUpdateEvent();
}

void HealthSystem::SendUpdateEvent() {
    if (!onHealthChange.has_subscribers()) return;
    // A template with no hit points at all reads as empty rather than
    // dividing by zero.
    const float percentage =
        MaxHp > 0 ? (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp) : 0.0f;
    onHealthChange.raise(percentage, engine::Ref<engine::GameObject>(&game_object()));
}

}  // namespace kravok
