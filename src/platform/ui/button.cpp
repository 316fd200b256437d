/*
 * Keeps press, hover, focus and flash as separate state and lets apply_tint alone turn them into
 * the graphic's look. The handlers for these change their flag and call it at once; late_update
 * calls it again, which ends a flash whose time is up and picks up a changed interactable. Pointer
 * clicks and click() meet in run_on_click, where an inactive or non-interactable button stops
 * before any sound or action.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/click_sound.h"
#include "platform/ui/graphic.h"

namespace engine {

void Button::add_on_click(std::function<void()> action) {
    if (action) on_click_.push_back(std::move(action));
}

void Button::click() {
    run_on_click(true);
}

void Button::run_on_click(bool flash) {
    if (!interactable || !is_active_and_enabled()) return;
    if (flash) {
        flash_until_ = world().time().realtime_since_startup() + button_look::kClickFlashSeconds;
        apply_tint();
    }
    // Played before the actions, since one of them may destroy the button and world() needs it
    // alive.
    ClickSound::play(world());
    // A copy: an action may clear the list or destroy the button.
    auto actions = on_click_;
    for (auto& action : actions) action();
}

void Button::start() {
    // A graphic set before start is kept.
    if (!target_graphic) target_graphic = get_component<Graphic>();
    apply_tint();
}

void Button::late_update() {
    apply_tint();
}

void Button::on_disable() {
    pressed_ = false;
    hovered_ = false;
    // A time of -1 lies before any real time, so a button enabled again does not resume an old
    // flash.
    flash_until_ = -1;
    apply_tint();
}

void Button::set_focused(bool focused) {
    focused_ = focused;
    apply_tint();
}

void Button::apply_tint() {
    Graphic* g = target_graphic.get();
    if (!g) return;
    if (!interactable) {
        g->state_tint = disabled_color;
        g->state_lighten = 0;
        return;
    }
    const bool flashing = flash_until_ > world().time().realtime_since_startup();
    g->state_tint = pressed_ || flashing ? pressed_color : normal_color;
    g->state_lighten = hovered_ || focused_ ? highlight_lighten : 0;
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
    // A pointer's press showed itself while it was held.
    run_on_click(false);
}

void Button::on_pointer_enter(const PointerEvent&) {
    hovered_ = true;
    apply_tint();
}

void Button::on_pointer_exit(const PointerEvent&) {
    hovered_ = false;
    apply_tint();
}

}  // namespace engine
