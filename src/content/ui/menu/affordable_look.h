#pragma once
// A purchase's button as the coins stand: while the balance does not cover
// the price its label shows, the button wears the disabled look and its
// caption fades, so a player sees before pressing what the coins cannot
// buy. It stays pressable: a press still answers that the coins are not
// enough.

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::menu {

class affordable_look : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    // The label the purchase reads its price from.
    engine::Ref<engine::Text> price;
    // The words on the button, faded with it.
    engine::Ref<engine::Text> caption;

    void start() override;
    void update() override;

    bool affordable() const { return affordable_; }

  private:
    void show(bool affordable);
    engine::Color caption_color_;
    bool affordable_ = true;
};

}  // namespace content::menu
