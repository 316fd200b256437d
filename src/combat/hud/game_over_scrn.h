#pragma once
// The game-over screen: its label cycles through colours, and a punch, a
// kick, a tap or Return restarts the level once (fade out, reload a second
// later). Inputs during a restart are ignored.

#include "combat/hud/ui_fader.h"
#include "combat/input/input_action.h"
#include "platform/core/engine.h"
#include "platform/core/math/gradient.h"
#include "platform/ui/text.h"

namespace kravok {

class GameOverScrn : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    engine::Gradient ColorTransition;
    float speed = 3.5f;
    engine::Ref<UIFader> fader;
    bool restartInProgress = false;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void on_disable() override;
    void update() override;

    void InputEvent(INPUTACTION action);
    void RestartLevel();
    void RestartScene();
};

}  // namespace kravok
