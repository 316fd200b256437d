#pragma once
// The fighter's walk-in before a level. When the level scene starts it
// shows the entry model of the chosen fighter (each model carries a
// player_entry that walks it in and then starts the level) and raises
// is_entry, which the unit animator bridge reads on every call to hold
// back parameter changes, pushes and shakes while the walk-in plays. The
// skip button ends the walk-in at once.

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class entry_character : public engine::Component {
  public:
    // Entry models by fighter number (entry 0 is not used).
    std::vector<engine::Ref<engine::GameObject>> characters;

    // Set while the walk-in plays.
    static bool is_entry;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    // The skip button.
    void skip();
    void Show_Banner();
    void Hide_Banner();

  private:
    engine::GameObject* chosen_model();
};

}  // namespace kravok
