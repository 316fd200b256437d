#pragma once
// A health bar of the in-level screen: one instance shows the fighter
// (isPlayer), another the enemy whose health changed last, with its name.
// Listens to HealthSystem::onHealthChange while its object is active. A
// portrait beside the bar takes the colour of the unit it shows (the
// fighter's as soon as his body is there), so the player sees at once whose
// health it is. The enemy's bar goes kShownAfterDeath seconds after the
// enemy it shows has died, unless another is struck meanwhile.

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
    // The unit's picture beside the bar, tinted in its colour, and the
    // frame that holds it (shown with the enemy's bar, hidden after).
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::GameObject> portrait_frame;
    bool isPlayer = false;
    static constexpr float kShownAfterDeath = 2.0f;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void on_disable() override;
    void update() override;

    void UpdateHealth(float percentage, engine::Ref<engine::GameObject> go);
    void HideOnDestroy();

  private:
    // Shows the frame; true when the unit's head gave the picture its colour.
    bool show_portrait_of(const engine::GameObject& unit);
    engine::Ref<engine::GameObject> portrait_of_;
};

}  // namespace kravok
