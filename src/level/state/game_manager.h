#pragma once
// The level controller on the in-level screen object (tagged "Ingamegui"):
// watches for the end of a level and tells the screen the outcome with the
// message "game_ended". A win is all waves released and no enemy left; a
// loss is reported by the fighter's death sequence.

#include "platform/core/engine.h"

namespace kravok {

class GameManager : public engine::Component {
  public:
    // Set by the wave set-up when the level's last wave has been released.
    static bool waves_completed;
    // The level has ended, won or lost; movement and controls stop.
    static bool is_game_ended;

    // Enemies of the level, written by the wave set-up; -1 until then.
    int total_enemies = -1;
    // The outcome: true won, false lost.
    bool is_game_status = false;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void start() override;
    void update() override;

    void game_win_called();
    void game_lost_called();
    void call_game_end();
    engine::Sequence wait_for_animation();

  private:
    void reset_level_state();
};

}  // namespace kravok
