#pragma once
// What the options screen shows follows the settings, wherever they were
// changed (a key on the screen, a drag, F11, another screen): each view
// asks for its value every frame and shows it.
//
//   live_text    a label whose text comes from `source`
//   live_slider  a Slider whose value comes from `source`; the player's
//                drags go to `changed` (not the values it is given)

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace kravok {

class live_text : public engine::Component {
  public:
    std::function<std::string()> source;
    void update() override;
};

class live_slider : public engine::Component {
  public:
    std::function<float()> source;
    std::function<void(float)> changed;

    void awake() override;
    void update() override;

  private:
    bool showing_ = false;
};

}  // namespace kravok
