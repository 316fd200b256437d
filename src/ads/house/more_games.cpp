#include "ads/house/more_games.h"

#include "platform/core/shared_state.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(more_games::counter) more_games::counter;
static const engine::SharedStateReset more_games_shared_state([] { more_games::counter = 0; });

void more_games::start() {
    counter = 0;
    show_next();
}

void more_games::show_next() {
    if (games_panels.empty()) return;
    if (counter >= static_cast<int>(games_panels.size()) || counter < 0) counter = 0;
    for (auto& panel : games_panels) {
        if (engine::GameObject* p = panel.get()) p->set_active(false);
    }
    if (engine::GameObject* shown = games_panels[counter].get()) shown->set_active(true);
    ++counter;
}

}  // namespace kravok
