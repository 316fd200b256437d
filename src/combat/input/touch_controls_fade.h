#pragma once
// On a desktop the on-screen stick and buttons stand over the fight for
// whoever plays with the mouse; a player on the keyboard or a pad does not
// need them covering the right of the screen, where enemies come from.
// This component on the controls' container fades every graphic under it
// out while the keys or a pad are in use and back in on the first touch
// or mouse press (InputManager::lastUsedInput). Where touch is the only
// input, the controls always show. The kick that hides the controls for a
// moment changes nothing while they are faded out.

#include <cstdint>
#include <vector>

#include "combat/input/input_type.h"
#include "platform/core/engine.h"

namespace engine {
class Graphic;
}

namespace kravok {

class InputManager;

class TouchControlsFade : public engine::Component {
  public:
    // Seconds (real time) of a whole fade either way.
    float fadeOutTime = 0.4f;
    float fadeInTime = 0.15f;

    void update() override;
    void on_enable() override;

    // The opacity the controls are drawn with now, 0..1.
    float alpha() const { return alpha_; }

  private:
    bool wanted() const;
    void apply();

    engine::Ref<InputManager> input_;
    float alpha_ = 1;
    // What apply() last gave the graphics: a steady frame (the controls
    // fully shown or hidden) walks nothing and allocates nothing.
    float applied_alpha_ = -1;
    std::uint64_t applied_structure_ = 0;
    std::vector<engine::Graphic*> graphics_;  // apply()'s buffer, kept across frames
};

}  // namespace kravok
