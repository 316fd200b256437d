#pragma once
// The keys on the menu's screens. Popups each have a ButtonNavigator of
// their own (shown last, they listen). The full-screen panels share the
// canvas's navigator, so the header bar's buttons can be reached from the
// selection screens under it; each panel names its first button and its
// back button in a panel_keys, and canvas_keys hands the navigator those of
// the panel shown on top.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Button;
class ButtonNavigator;
}  // namespace engine

namespace content::menu {

class panel_keys : public engine::Component {
  public:
    engine::Ref<engine::Button> first;
    engine::Ref<engine::Button> cancel;
};

class canvas_keys : public engine::Component {
  public:
    engine::Ref<engine::ButtonNavigator> navigator;
    void update() override;

  private:
    engine::Ref<panel_keys> shown_;
    // The panels' keys among the children, looked up again only when the
    // world's structure changed (update runs every frame).
    std::vector<panel_keys*> panels_;
    std::uint64_t panels_structure_ = ~std::uint64_t{0};
};

}  // namespace content::menu
