#include "level/pause_when_away.h"

#include "level/ingame_gui.h"
#include "level/shown.h"
#include "level/state/game_manager.h"
#include "platform/input/input.h"

namespace kravok {
namespace {

bool shown(const engine::Ref<engine::GameObject>& panel) {
    const engine::GameObject* o = panel.get();
    return o && o->active_in_hierarchy();
}

}  // namespace

void PauseWhenAway::update() {
    const engine::Input* input = world().service<engine::Input>();
    IngameGui* screen = gui.get();
    if (!input || !screen || !input->interrupted()) return;
    // Time stands still behind the start panel and in help already; a
    // hit-stop or a slow motion is still the fight.
    const bool fighting = world().time().time_scale() > 0 && !shown(screen->pause_panel) &&
                          !shown(screen->help_panel) && !screen->game_ended_bool &&
                          !GameManager::is_game_ended;
    if (!fighting) return;
    world().time().set_time_scale(0);
    set_shown(screen->pause_panel, true);
    set_shown(screen->adv_panel, true);
}

}  // namespace kravok
