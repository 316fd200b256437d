#include "combat/input/ui_joystick.h"

#include <algorithm>
#include <limits>

#include "combat/input/input_manager.h"
#include "level/state/game_manager.h"

namespace kravok {

engine::Vec2 UIJoystick::Coordinates() const {
    const engine::Vec2 p = knob_position();
    if (radius > 0 && p.length() <= radius) return p / radius;
    return p.normalized();
}

engine::Vec2 UIJoystick::knob_position() const {
    if (!handle) return {};
    const engine::Vec3 p = handle->transform().local_position();
    return {p.x, p.y};
}

void UIJoystick::set_knob_position(engine::Vec2 p) {
    if (!handle) return;
    handle->anchored_position = p;
    handle->transform().set_local_position({p.x, p.y, 0});
}

void UIJoystick::start() {
    inputmanager = world().find_object_of_type<InputManager>();
    returnToStartPos = true;
    if (handle) handle->transform().set_parent(&transform(), true);
    parentRect = get_component<engine::RectTransform>();
}

void UIJoystick::on_pointer_down(const engine::PointerEvent& event) {
    if (GameManager::is_game_ended) return;
    returnToStartPos = false;
    follow_pointer(event);
}

void UIJoystick::on_drag(const engine::PointerEvent& event) {
    if (GameManager::is_game_ended) return;
    follow_pointer(event);
}

void UIJoystick::on_pointer_up(const engine::PointerEvent&) {
    if (GameManager::is_game_ended) return;
    returnToStartPos = true;
    // Stopped in this very frame, whichever of stick and input updates first.
    if (InputManager* im = inputmanager.get()) im->dir = {};
}

void UIJoystick::follow_pointer(const engine::PointerEvent& event) {
    const engine::Vec2 offset = GetJoystickOffset(event);
    set_knob_position(offset);
    // Direction only, not strength: the fighter walks at one speed.
    if (InputManager* im = inputmanager.get()) im->dir = offset.normalized();
}

void UIJoystick::update() {
    if (GameManager::is_game_ended || !returnToStartPos) return;
    const engine::Vec2 p = knob_position();
    if (p.length() <= std::numeric_limits<float>::min()) {
        returnToStartPos = false;
        return;
    }
    // Limited to one whole step, so a long frame lands the knob on the
    // centre instead of flinging it past.
    const float step = std::min(autoReturnSpeed * world().time().delta_time(), 1.0f);
    set_knob_position(p - p * step);
    // The fighter stops when the finger lifts, not when the knob arrives.
    if (InputManager* im = inputmanager.get()) im->dir = {};
}

engine::Vec2 UIJoystick::GetJoystickOffset(const engine::PointerEvent& event) {
    engine::Vec2 offset = knob_position();
    if (engine::RectTransform* base = parentRect.get()) {
        engine::Vec2 local;
        if (engine::screen_point_to_local_point(*base, event.position, local)) offset = local;
    }
    if (offset.length() > radius) offset = offset.normalized() * radius;
    return offset;
}

}  // namespace kravok
