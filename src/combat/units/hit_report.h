#pragma once
// One blow meeting a body, announced by whoever takes it (an enemy, the
// fighter, the practice dummy) the moment it lands or is blocked. What
// makes a blow felt (the hit-stop, the flash, the camera, the dust) and
// what counts blows (the combo counter) listen here rather than being
// threaded through every unit's hit code.

#include "combat/units/damage_object.h"
#include "platform/core/engine.h"

namespace kravok {

enum class HitOutcome { Landed, Blocked };

struct HitReport {
    engine::Ref<engine::GameObject> victim;
    engine::Ref<engine::GameObject> attacker;
    // Where the blow met the body (see ContactPoint).
    engine::Vec3 contact;
    HitOutcome outcome = HitOutcome::Landed;
    // A blow that ends an exchange: a knockdown, the last step of the
    // fighter's chain, or the one that empties the victim's health.
    bool heavy = false;

    static engine::Event<const HitReport&> onHit;
    static void Announce(const HitReport& report) {
        if (onHit.has_subscribers()) onHit.raise(report);
    }
};

// Where a blow `d` meets `victim` (feet at its origin, a body `bodyRadius`
// wide): on the side facing the attacker, at the height the blow strikes
// (the attacker's feet plus the record's collHeight, within the body), and
// a little towards the camera, so a spark there shows in front of the body.
engine::Vec3 ContactPoint(const engine::GameObject& victim, const DamageObject& d,
                          float bodyRadius);

// Whether `d` is a heavy blow (see HitReport::heavy); `emptied` tells
// whether it left the victim without health.
bool IsHeavyBlow(const DamageObject& d, bool emptied);

}  // namespace kravok
