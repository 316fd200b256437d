#pragma once
// What the unit numbers files (fighters, enemies) have in common: attack
// records, read through kDamageObjectFields (see platform/core/tunables.h).

#include <span>
#include <string_view>

#include "combat/units/damage_object.h"
#include "platform/core/data.h"

namespace content {

// One attack record, every field given. `triggers` are the attack triggers
// the unit's animator has; with `trigger_optional` an empty trigger is
// allowed (the attack is then never started).
kravok::DamageObject read_attack_record(engine::DataReader r,
                                        std::span<const std::string_view> triggers,
                                        bool trigger_optional = false);

}  // namespace content
