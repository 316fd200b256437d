#pragma once
// A push button: a click on its element (a pointer that goes down and is
// lifted over it) runs its on-click list, in the order added, and is heard
// (ClickSound). Its target graphic (the graphic on its own object unless
// set) shows its state in the looks of button_looks.h: highlighted under
// the mouse and in the keyboard's and pad's focus (a ButtonNavigator's,
// which also draws its ring), pressed while held and for a moment after a
// key's or pad's click, disabled while not interactable.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/ui/button_looks.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
  public:
    bool interactable = true;
    Color normal_color = button_look::kNormal;
    Color pressed_color = button_look::kPressed;
    Color disabled_color = button_look::kDisabled;
    float highlight_lighten = button_look::kHighlightLighten;
    Ref<Graphic> target_graphic;

    void add_on_click(std::function<void()> action);
    void clear_on_click() { on_click_.clear(); }
    std::size_t on_click_count() const { return on_click_.size(); }
    // Runs the on-click list as a press does: only while the button is
    // interactable and active. Actions added or cleared by an action take
    // effect from the next click.
    void click();
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    // In the keyboard's and pad's focus; set by the panel's ButtonNavigator.
    bool focused() const { return focused_; }
    void set_focused(bool focused);

    void start() override;
    void late_update() override;
    void on_disable() override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    void on_pointer_click(const PointerEvent& event) override;
    void on_pointer_enter(const PointerEvent& event) override;
    void on_pointer_exit(const PointerEvent& event) override;

  private:
    void apply_tint();
    void run_on_click(bool flash);
    std::vector<std::function<void()>> on_click_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    // Real time until which a click shows the pressed look.
    double flash_until_ = -1;
};

}  // namespace engine
