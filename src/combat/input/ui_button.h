#pragma once
// An on-screen button: raises actionDown when pressed and actionUp when
// released; with updateEveryFrame it holds the defend flag while pressed.
// No repeat: a held attack button raises its action once.

#include "combat/input/input_action.h"
#include "platform/core/engine.h"
#include "platform/ui/pointer_events.h"

namespace kravok {

class UIButton : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
  public:
    INPUTACTION actionDown = INPUTACTION::NONE;
    INPUTACTION actionUp = INPUTACTION::NONE;
    bool updateEveryFrame = false;
    bool pressed = false;

    void update() override;
    void on_pointer_down(const engine::PointerEvent& event) override;
    void on_pointer_up(const engine::PointerEvent& event) override;
};

}  // namespace kravok
