#pragma once
// Objects that take themselves away:
//
// diable_after hides its object `disable_after` seconds after each showing;
// disbale_parent leaves its parent when it starts (an effect that must stay
// where it was made while its parent moves on); destroy_after removes its
// object `destroy_time` seconds after it starts.

#include "platform/core/engine.h"

namespace kravok {

class diable_after : public engine::Component {
  public:
    float disable_after = 1.5f;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void disable();
};

class disbale_parent : public engine::Component {
  public:
    void start() override;
};

class destroy_after : public engine::Component {
  public:
    int destroy_time = 2;

    void start() override;
};

}  // namespace kravok
