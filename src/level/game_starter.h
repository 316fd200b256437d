#pragma once
// The level starter: when its object comes into being (at the end of the
// fighter's walk-in, which switches it on) it fills the level scene with
// the chosen fighter and the chosen level's content, creates the input,
// freezes time behind the start panel, and releases play when the player
// presses start. On the first ever start of level 1 it also shows the
// information panel. Every second level-scene start of a run shows a house
// ad first.
//
// Templates are listed by number, entry 0 unused: PlayerPrefab[fighter],
// levels[level]. A level beyond the list plays the highest level there is
// (logged), until every level brings content of its own.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class game_starter : public engine::Component {
  public:
    engine::Ref<engine::GameObject> level_start_panel;
    engine::Ref<engine::GameObject> ingame_panel;
    std::vector<engine::Template> PlayerPrefab;
    std::vector<engine::Template> levels;
    engine::Ref<engine::GameObject> info;
    // Play has been started.
    bool once_called = false;
    engine::Ref<engine::GameObject> ads_obj;

    // Alternates at every level-scene start of a run.
    static bool toggle;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void start() override;

    // The start panel's button.
    void start_the_game();
    void Show_Banner();
    void Hide_Banner();
    void Show_Custom_Interstitial();

  private:
    const engine::Template& fighter_template(int fighter) const;
    const engine::Template& level_template(int level) const;
    void show_first_level_information();
};

}  // namespace kravok
