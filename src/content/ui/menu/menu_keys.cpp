/*
 * Gives the canvas's shared navigator the buttons of the last active panel among the canvas's
 * children, and moves the focus only when that panel changes.
 */
#include "content/ui/menu/menu_keys.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"

namespace content::menu {

void canvas_keys::update() {
    engine::ButtonNavigator* n = navigator.get();
    if (!n) return;
    // The stored version starts at the largest 64-bit value, so the first update fills the list.
    if (world().structure_version() != panels_structure_) {
        panels_structure_ = world().structure_version();
        panels_.clear();
        for (engine::Transform* child : transform().children())
            if (auto* keys = child->game_object().get_component<panel_keys>())
                panels_.push_back(keys);
    }
    // Later panels are drawn over earlier ones.
    panel_keys* top = nullptr;
    for (panel_keys* keys : panels_)
        if (keys->game_object().active_self()) top = keys;
    if (!top) return;
    // Copied on every update, since level_page can change first while its panel stays on top.
    n->first = top->first;
    n->cancel = top->cancel;
    // Another panel came up: its own first button takes the focus.
    if (top != shown_.get()) {
        shown_ = top;
        if (engine::Button* b = top->first.get(); b && b->is_active_and_enabled()) n->focus(b);
    }
}

}  // namespace content::menu
