#pragma once
// Panels held by reference: shown, hidden and tested whether they are up,
// each doing nothing when the panel is not there.

#include "platform/core/game_object.h"

namespace kravok {

inline void set_panel_active(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (engine::GameObject* o = panel.get()) o->set_active(active);
}

// Shown, and every parent too.
inline bool panel_is_up(const engine::Ref<engine::GameObject>& panel) {
    const engine::GameObject* o = panel.get();
    return o && o->active_in_hierarchy();
}

}  // namespace kravok
