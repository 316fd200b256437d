#pragma once
// kravok --autoplay: a player that needs no person. Each frame it looks at
// the screen and the fight (BotEyes), decides like a player would, and acts
// only through synthesised keys and touches (BotHands) on the real buttons
// and controls, never by calling the game.

#include "app/autoplay/bot_hands.h"
#include "app/autoplay/fight_brain.h"
#include "app/autoplay/level_log.h"
#include "app/autoplay/menu_brain.h"

namespace engine {
class World;
}

namespace app {

class AutoplayBot {
  public:
    // Looks, decides and queues this frame's input; call before the world steps.
    void tick(engine::World& world);
    // Notes what the frame came to; call after the world has stepped.
    void watch(engine::World& world);

    const LevelLog& levels() const { return levels_; }
    // The last level is won and its result shows: the run can end.
    bool finished() const { return finished_; }

  private:
    // True when a screen's button was pressed this frame.
    bool press_menu_button(engine::World& world);
    void fight(engine::World& world);

    BotHands hands_;
    FightBrain brain_;
    MenuBrain menu_;
    LevelLog levels_;
    int frame_ = 0;
    int next_menu_press_ = 0;
    bool finished_ = false;  // a frame: menus get time to react to a press
};

}  // namespace app
