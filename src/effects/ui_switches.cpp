/*
 * Handles two button messages: one is relayed to another object with its number, the other flips a
 * pair of animator flags, with alter remembering which way the next press goes.
 */
#include "effects/ui_switches.h"

#include "platform/anim/animator.h"

namespace kravok {

void texture_no::register_messages(engine::MessageTable& t) {
    t.on("texture_is", &texture_no::texture_is);
}

void texture_no::texture_is(int no) {
    if (engine::GameObject* target = obj.get()) target->send_message("change_tex", no);
}

void i_button_listner_script::register_messages(engine::MessageTable& t) {
    t.on("i_button_listner", &i_button_listner_script::i_button_listner);
}

void i_button_listner_script::i_button_listner() {
    engine::GameObject* button = privacy_policy_button.get();
    engine::Animator* animator = button ? button->get_component<engine::Animator>() : nullptr;
    // Returning before alter changes means a press without a button or animator does not count as
    // a turn.
    if (!animator) return;
    if (alter) {
        // The opposite flag is cleared first, so these calls do not leave both on.
        animator->set_bool("move_back", false);
        animator->set_bool("move_out", true);
        alter = false;
    } else {
        alter = true;
        animator->set_bool("move_out", false);
        animator->set_bool("move_back", true);
    }
}

}  // namespace kravok
