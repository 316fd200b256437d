#pragma once
// The level's own keys beside the fight's: pause, air strike and medic
// pack press their HUD buttons by the keys and pad buttons the player has
// bound (control_bindings.h), and the consumable buttons show their key.
// Both follow the bindings at once when the options screen changes them.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class ButtonNavigator;
class Text;
}  // namespace engine

namespace kravok {

class ControlBindings;

class hud_shortcuts : public engine::Component {
  public:
    engine::Ref<engine::ButtonNavigator> keys;
    engine::Ref<engine::Button> pause;
    engine::Ref<engine::Button> air_strike;
    engine::Ref<engine::Button> medic_pack;
    engine::Ref<engine::Text> air_strike_key;
    engine::Ref<engine::Text> medic_pack_key;

    void start() override { follow(); }
    void update() override { follow(); }

  private:
    void follow();
    void take(const ControlBindings& bindings);
    std::uint64_t revision_ = ~std::uint64_t{0};
    bool taken_ = false;
};

}  // namespace kravok
