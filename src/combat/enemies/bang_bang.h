#pragma once
// A scene marker: while a BangBang is alive and enabled anywhere, enemies
// show no hit effects (their hit sounds and camera shake stay). Scenes that
// want a cleaner look, or that spawn their own effects, carry one.

#include "platform/core/component.h"

namespace kravok {

class BangBang : public engine::Component {
  public:
    // Read by EnemyActions::ShowHitEffectAtPosition.
    static bool bang_effect;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
};

}  // namespace kravok
