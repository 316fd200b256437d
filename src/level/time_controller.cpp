/*
 * Adds up scaled frame time and hands the total to the screen; on a frozen or ended level the last
 * value stays.
 */
#include "level/time_controller.h"

#include "level/ingame_gui.h"
#include "level/state/game_manager.h"

namespace kravok {

void time_controller::start() {
    // Starts from the time already passed since the load, not from 0.
    init_time = world().time().time_since_level_load();
    if (engine::GameObject* gui = world().find_with_tag("Ingamegui"))
        gui_script = gui->get_component<IngameGui>();
}

void time_controller::update() {
    if (GameManager::is_game_ended || world().time().time_scale() == 0) return;
    if (IngameGui* gui = gui_script.get()) {
        gui->time_remain = init_time;
        gui->update_time_gui();
    }
    init_time += world().time().delta_time();
}

}  // namespace kravok
