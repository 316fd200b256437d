#pragma once
// A health bar of the in-level screen: one instance shows the fighter
// (isPlayer), another the enemy whose health changed last, with its name.
// Listens to HealthSystem::onHealthChange while its object is active.

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kravok {

class HealthBar : public engine::Component {
  public:
    engine::Ref<engine::Image> player_image_bar_to_fill;
    engine::Ref<engine::Image> enemy_image_bar_to_fill;
    engine::Ref<engine::Image> enemy_grey_bar;
    engine::Ref<engine::Text> nameField;
    engine::Ref<engine::Slider> HpSlider;
    bool isPlayer = false;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void on_disable() override;

    void UpdateHealth(float percentage, engine::Ref<engine::GameObject> go);
    void HideOnDestroy();
};

}  // namespace kravok
