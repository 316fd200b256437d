#pragma once
// A health bar in the world (over an enemy's head, say): "change_health"
// with a health from 0 to 100 shrinks its foreground, 3 units wide at full
// health, toward its left end. health_bar_follower feeds it from its own
// unit's health changes.

#include "platform/core/engine.h"

namespace kravok {

class health_bar_controller : public engine::Component {
  public:
    static constexpr float kForegroundWidth = 3;

    // The bar's own picture (taken when created).
    engine::Ref<engine::Component> fg_image_bar;
    engine::Ref<engine::GameObject> fg_object;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void change_health(int health_value);
};

// Keeps a world health bar over its unit: sends its bar "change_health"
// whenever the unit's health changes, turns the bar to the camera, and
// hides it once the unit is down.
class health_bar_follower : public engine::Component {
  public:
    engine::Ref<health_bar_controller> bar;

    void on_enable() override;
    void on_disable() override;
    void late_update() override;
};

}  // namespace kravok
