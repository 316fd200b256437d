#pragma once
// A help text that slides up and fades out after MenuDisplayTime and is then
// removed, or, with DestroyOnFinish off, put away until the next level
// shows it again. Where the touch controls are the only input it is
// removed at once: the on-screen buttons speak for themselves.
//
// Its screen outlives the level (the screen switcher survives scene loads),
// so each level that shows the screen starts the help afresh; hidden and
// shown again within one level (a kick hides the controls), it carries on
// where it was.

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
    void on_enable() override;
    void on_disable() override;
    void update() override;

    engine::Sequence HideMenu(float delay);

  private:
    void show_for_this_level();
    void put_away();
    engine::Vec2 home() const;

    // The scene in which the help last began to show.
    int shownInScene_ = 0;
    bool started_ = false;
    // Scaled time at which the slide starts, in that scene, and what was
    // left of the wait when the screen was last hidden.
    float hideAt_ = 0;
    float waitLeft_ = 0;
    bool finished_ = false;
    bool homeKnown_ = false;
    engine::Vec2 home_;
};

}  // namespace kravok
