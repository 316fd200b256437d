#include "combat/input/touch_controls_fade.h"

#include <algorithm>

#include "combat/input/input_manager.h"
#include "platform/ui/graphic.h"

namespace kravok {

bool TouchControlsFade::wanted() const {
    const InputManager* im = input_.get();
    if (!im || InputManager::TouchOnlyDevice) return true;
    return im->lastUsedInput() == INPUTTYPE::TOUCHSCREEN;
}

void TouchControlsFade::on_enable() {
    // Shown again after a kick: as faded as before, not flashing back in.
    apply();
}

void TouchControlsFade::update() {
    // The input source belongs to the level; these controls outlive it.
    if (!input_) input_ = world().find_object_of_type<InputManager>();
    const float dt = world().time().unscaled_delta_time();
    if (wanted()) {
        alpha_ = fadeInTime > 0 ? std::min(1.0f, alpha_ + dt / fadeInTime) : 1.0f;
    } else {
        alpha_ = fadeOutTime > 0 ? std::max(0.0f, alpha_ - dt / fadeOutTime) : 0.0f;
    }
    apply();
}

void TouchControlsFade::apply() {
    // A graphic added under the controls since (a button shown later) must
    // still get the opacity, so a change of the world's structure counts.
    const std::uint64_t structure = world().structure_version();
    if (alpha_ == applied_alpha_ && structure == applied_structure_) return;
    game_object().get_components_in_children<engine::Graphic>(graphics_, true);
    for (engine::Graphic* g : graphics_) g->alpha_scale = alpha_;
    applied_alpha_ = alpha_;
    applied_structure_ = structure;
}

}  // namespace kravok
