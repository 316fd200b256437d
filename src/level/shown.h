#pragma once
// Showing and hiding the panels a screen holds, which a scene may leave unset.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace kravok {

inline void set_shown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* o = panel.get()) o->set_active(shown);
}

}  // namespace kravok
