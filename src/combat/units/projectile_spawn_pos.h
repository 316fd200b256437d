#pragma once
// Marks the point on a unit (under its hand bone) from which its projectiles
// start. No fields, no behaviour: the animator bridge looks for it.

#include "platform/core/engine.h"

namespace kravok {

class ProjectileSpawnPos : public engine::Component {};

}  // namespace kravok
