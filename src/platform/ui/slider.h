#pragma once
// A horizontal slider: `value` between min_value and max_value, shown by
// stretching the fill rectangle from the left to the value and moving the
// handle there. Pointers pressed or dragged on it set the value when it is
// interactable. Content may write `value` directly; it is clamped (and the
// change reported) at the next frame's late update.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class RectTransform;

class Slider : public Component, public PointerDownHandler, public DragHandler {
  public:
    float value = 0;
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    bool interactable = true;
    Ref<RectTransform> fill_rect;
    Ref<RectTransform> handle_rect;

    // Sets the value (clamped, rounded for whole numbers) and reports a change.
    void set_value(float v);
    float normalized_value() const;
    void set_normalized_value(float t);
    void add_on_value_changed(std::function<void(float)> action);

    void start() override;
    void late_update() override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;

  private:
    float clamped(float v) const;
    void notify_if_changed();
    void update_visuals();
    void set_from_pointer(const PointerEvent& event);

    std::vector<std::function<void(float)>> on_value_changed_;
    float reported_ = 0;
};

}  // namespace engine
