/*
 * Moves a fighter model towards its target and then asks the selection panel for the next or
 * previous fighter. run_away stores the direction and sets is_running; update does the moving and,
 * on arrival, clears the flag and calls the panel.
 */
#include "menus/stage/character_selection_player_movement.h"

#include "menus/fighters/weapon_selection.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kravok {

void character_selection_player_movement::on_enable() {
    // Drops a run cut short by hiding the model, so it does not resume and step the panel later.
    is_running = false;
    // Shown again, the model stands (as its animator's parameters did
    // when it was first shown).
    set_run(false);
}

void character_selection_player_movement::set_run(bool running) {
    if (auto* a = get_component_in_children<engine::Animator>(true)) a->set_bool("run", running);
}

void character_selection_player_movement::run_away(bool next) {
    transform().set_rotation(engine::Quat::identity());
    next_or_pre = next;
    set_run(true);
    is_running = true;
}

void character_selection_player_movement::update() {
    if (!is_running) return;
    engine::GameObject* goal = target.get();
    if (!goal) return;
    const engine::Vec3 to = goal->transform().position();
    const engine::Vec3 from = transform().position();
    const engine::Vec3 gap = to - from;
    const float step = speed * world().time().delta_time();
    const float distance = gap.length();
    // At speed 5 and a 0.02 s frame, step is 0.1: from 2 units away the model covers 0.1 / 2 of
    // the gap, and from 0.05 away it lands exactly on the target instead of overshooting. Landing
    // also avoids dividing by a zero distance.
    transform().set_position(distance <= step || distance == 0 ? to
                                                               : from + gap * (step / distance));
    // The model keeps facing the audience: the run is shown by the clip.
    transform().set_rotation(engine::Quat::identity());
    // run_away does not reset the counter, so after an interrupted run the first check can come
    // sooner.
    if (++counter < kArrivalCheckFrames) return;
    counter = 0;
    if ((to - transform().position()).length() > kArrivalDistance) return;
    // Cleared before the panel is called, so nothing the panel triggers on this model is
    // overwritten afterwards.
    is_running = false;
    if (weapon_selection* panel = weapon_selection_script.get()) {
        if (next_or_pre) {
            panel->next_weapon_btn_click();
        } else {
            panel->prev_weapon_btn_click();
        }
    }
}

}  // namespace kravok
