#pragma once
// The on-screen stick: the knob follows the finger within `radius` of the
// base's centre and hands InputManager a unit direction (or zero). Released,
// the knob glides back and the direction is zero at once. Does nothing once
// the level has ended.

#include "platform/core/engine.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace kravok {

class InputManager;

class UIJoystick : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
  public:
    engine::Ref<engine::RectTransform> handle;
    float radius = 40.0f;
    float autoReturnSpeed = 8.0f;
    bool returnToStartPos = true;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<InputManager> inputmanager;

    // The knob's position / radius: a vector of length at most 1.
    engine::Vec2 Coordinates() const;

    void start() override;
    void update() override;
    void on_pointer_down(const engine::PointerEvent& event) override;
    void on_drag(const engine::PointerEvent& event) override;
    void on_pointer_up(const engine::PointerEvent& event) override;

    engine::Vec2 GetJoystickOffset(const engine::PointerEvent& event);

  private:
    void follow_pointer(const engine::PointerEvent& event);
    engine::Vec2 knob_position() const;
    void set_knob_position(engine::Vec2 p);
};

}  // namespace kravok
