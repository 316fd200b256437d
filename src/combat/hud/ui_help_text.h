#pragma once
// A help text that slides up out of view after MenuDisplayTime and is then
// removed. Where the touch controls are the only input it is removed at
// once: the on-screen buttons speak for themselves.

#include "platform/core/engine.h"

namespace kravok {

class InputManager;

class UIHelpText : public engine::Component {
  public:
    float MenuDisplayTime = 7.0f;
    float LerpTime = 2.0f;
    engine::Ref<InputManager> inputmanager;
    bool DestroyOnFinish = true;

    void start() override;
    void update() override;

    engine::Sequence HideMenu(float delay);
};

}  // namespace kravok
