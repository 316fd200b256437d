#include "combat/units/hit_report.h"

#include "platform/core/shared_state.h"

#include <algorithm>

#include "combat/fighter/player_combat.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(HitReport::onHit) HitReport::onHit;
static const engine::SharedStateReset hitreport_shared_state([] { HitReport::onHit.clear(); });

namespace {
// Blows strike between the knees and the top of the head.
constexpr float kLowestContact = 0.3f;
constexpr float kHighestContact = 1.75f;
// Towards the camera (+z), so the spark is drawn over the body it hits.
constexpr float kInFront = 0.35f;
}  // namespace

engine::Vec3 ContactPoint(const engine::GameObject& victim, const DamageObject& d,
                          float bodyRadius) {
    const engine::Vec3 at = victim.transform().position();
    float side = 0;
    float base_y = at.y;
    if (const engine::GameObject* by = d.inflictor.get()) {
        const engine::Vec3 from = by->transform().position();
        side = from.x > at.x ? 1.0f : (from.x < at.x ? -1.0f : 0.0f);
        base_y = from.y;
    }
    const float height = std::clamp(base_y + d.collHeight - at.y, kLowestContact, kHighestContact);
    return {at.x + side * bodyRadius, at.y + height, at.z + kInFront};
}

bool IsHeavyBlow(const DamageObject& d, bool emptied) {
    if (d.knockDown || emptied) return true;
    const engine::GameObject* by = d.inflictor.get();
    const PlayerCombat* fighter = by ? by->get_component<PlayerCombat>() : nullptr;
    if (!fighter) return false;
    for (const auto* chain : {&fighter->PunchCombo, &fighter->KickCombo}) {
        if (!chain->empty() && chain->back().get() == &d) return true;
    }
    return false;
}

}  // namespace kravok
