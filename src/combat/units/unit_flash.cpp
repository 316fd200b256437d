/*
 * Flash sets a colour and peak strength, update fades them linearly in unscaled time, and apply
 * writes the result to the renderers.
 */
#include "combat/units/unit_flash.h"

#include "platform/render/renderers.h"

namespace kravok {

UnitFlash& UnitFlash::Of(engine::GameObject& unit) {
    if (auto* existing = unit.get_component<UnitFlash>()) return *existing;
    return unit.add_component<UnitFlash>();
}

void UnitFlash::Flash(engine::Color color, float strength, float seconds) {
    color_ = color;
    strength_ = strength;
    seconds_ = seconds > 0 ? seconds : 0;
    left_ = seconds_;
    apply(strength_);
}

void UnitFlash::start() {
    // The list's room, ahead of the first blow.
    game_object().get_components_in_children(renderers_, true);
}

void UnitFlash::update() {
    if (left_ <= 0) return;
    left_ -= world().time().unscaled_delta_time();
    // A strength of 0.8 over 0.2 s stands at 0.6 after 0.05 s; the final step writes exactly 0.
    apply(left_ > 0 && seconds_ > 0 ? strength_ * left_ / seconds_ : 0.0f);
}

// Updates stop while disabled, so a flash under way is cleared here.
void UnitFlash::on_disable() {
    left_ = 0;
    apply(0);
}

void UnitFlash::apply(float amount) {
    game_object().get_components_in_children(renderers_, true);
    for (engine::Renderer* r : renderers_) {
        r->flash = amount;
        r->flash_color = color_;
    }
}

}  // namespace kravok
