#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

namespace engine {

void Button::add_on_click(std::function<void()> action) {
    if (action) on_click_.push_back(std::move(action));
}

void Button::click() {
    if (!interactable || !is_active_and_enabled()) return;
    // A copy: an action may clear the list or destroy the button.
    auto actions = on_click_;
    for (auto& action : actions) action();
}

void Button::start() {
    if (!target_graphic) target_graphic = get_component<Graphic>();
    apply_tint();
}

void Button::late_update() {
    apply_tint();
}

void Button::on_disable() {
    pressed_ = false;
    apply_tint();
}

void Button::apply_tint() {
    if (Graphic* g = target_graphic.get()) {
        g->state_tint = !interactable ? disabled_color : (pressed_ ? pressed_color : normal_color);
    }
}

void Button::on_pointer_down(const PointerEvent&) {
    if (interactable) pressed_ = true;
    apply_tint();
}

void Button::on_pointer_up(const PointerEvent&) {
    pressed_ = false;
    apply_tint();
}

void Button::on_pointer_click(const PointerEvent&) {
    click();
}

}  // namespace engine
