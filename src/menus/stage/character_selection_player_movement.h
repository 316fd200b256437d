#pragma once
// character_selection_player_movement: a fighter model on the selection
// stage runs off towards `target` (animator bool "run"), and once it is
// there the selection panel steps to the next or previous fighter, whose
// model then drops in. Arrival is tested every 5th frame, so a run ends
// within five frames of coming within 0.2 units of the target.

#include "platform/core/component.h"

namespace kravok {

class weapon_selection;

class character_selection_player_movement : public engine::Component {
  public:
    static constexpr int kArrivalCheckFrames = 5;
    static constexpr float kArrivalDistance = 0.2f;

    engine::Ref<weapon_selection> weapon_selection_script;
    bool is_running = false;
    engine::Ref<engine::GameObject> target;
    int counter = 0;
    float speed = 5.0f;  // units per second
    // The browse after the run: true next, false previous.
    bool next_or_pre = true;

    void on_enable() override;
    void update() override;

    void run_away_next() { run_away(true); }
    void run_away_previous() { run_away(false); }

  private:
    void run_away(bool next);
    void set_run(bool running);
};

}  // namespace kravok
