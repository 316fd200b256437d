#pragma once
// Effects a fight shows again and again (sparks, flashes) are kept when
// spent: they hide and wait in their template's spares, and the template
// shows one of them before it makes a new object. So a fight's effects
// make no objects once it has shown as many at once as it ever does.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

using SpareObjects = std::vector<engine::Ref<engine::GameObject>>;

// The last spare still there (one gone with its scene is passed over),
// made a root and switched on, as a new one would be; nullptr when none is
// left.
engine::GameObject* show_spare(SpareObjects& spares);

}  // namespace kravok
