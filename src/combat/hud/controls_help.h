#pragma once
// The help that tells the player the controls, written from the keys and
// pad buttons in use (control_bindings.h): one line for the top of the
// level's screen, and the page of the pause card's HELP. A controls_help
// component on a Text keeps it current as the options screen changes them.

#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace kravok {

class ControlBindings;

std::string controls_help_line(const ControlBindings& bindings);
std::string controls_help_page(const ControlBindings& bindings);

class controls_help : public engine::Component {
  public:
    // The page rather than the line.
    bool page = false;

    void start() override { follow(); }
    void update() override { follow(); }

  private:
    void follow();
    std::uint64_t revision_ = ~std::uint64_t{0};
    bool written_ = false;
};

}  // namespace kravok
