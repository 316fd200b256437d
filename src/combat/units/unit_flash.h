#pragma once
// The flash of a struck unit: every renderer of the unit's tree is pushed
// towards a colour (white for a blow that lands, a cold blue for one that
// is blocked) and eases back over a moment of real time, so it shows
// through a hit-stop. Every unit's body has one from the start (so a first
// blow allocates nothing); a unit built without it gets one on its first
// flash.

#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Renderer;
}

namespace kravok {

class UnitFlash : public engine::Component {
  public:
    // The unit's flash, made on first use.
    static UnitFlash& Of(engine::GameObject& unit);

    void Flash(engine::Color color, float strength, float seconds);
    void start() override;
    void update() override;
    void on_disable() override;

    float strength() const { return strength_; }

  private:
    void apply(float amount);

    engine::Color color_ = engine::Color::white();
    float strength_ = 0;
    float seconds_ = 0;
    float left_ = 0;
    // The tree's renderers, listed again at each step (a weapon may come or
    // go) into storage kept across steps.
    std::vector<engine::Renderer*> renderers_;
};

}  // namespace kravok
