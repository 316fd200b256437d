#pragma once
// A push button: a click on its element (a pointer that goes down and is
// lifted over it) runs its on-click list, in the order added. It tints its
// target graphic (the graphic on its own object unless set) by state.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
  public:
    bool interactable = true;
    Color normal_color = Color::white();
    Color pressed_color = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabled_color = Color(0.78f, 0.78f, 0.78f, 0.5f);
    Ref<Graphic> target_graphic;

    void add_on_click(std::function<void()> action);
    void clear_on_click() { on_click_.clear(); }
    std::size_t on_click_count() const { return on_click_.size(); }
    // Runs the on-click list as a press does: only while the button is
    // interactable and active. Actions added or cleared by an action take
    // effect from the next click.
    void click();
    bool pressed() const { return pressed_; }

    void start() override;
    void late_update() override;
    void on_disable() override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    void on_pointer_click(const PointerEvent& event) override;

  private:
    void apply_tint();
    std::vector<std::function<void()>> on_click_;
    bool pressed_ = false;
};

}  // namespace engine
