/*
 * Turns the exit of an animator state into the message "Ready" on the animator's own object; the
 * registry builds one behaviour per attachment from its data fields.
 */
#include "combat/units/state_machine_functions.h"

#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace kravok {

void StateMachineFunctions::on_state_exit(engine::Animator& animator,
                                          const engine::AnimatorState&) {
    if (NotifyAnimatorOnFinish) animator.game_object().send_message("Ready");
}

void register_state_machine_functions(engine::StateBehaviourRegistry& registry) {
    registry.add("StateMachineFunctions", [](engine::DataReader& fields) {
        auto b = std::make_unique<StateMachineFunctions>();
        // A state that leaves the field out reads false and so exits silently.
        b->NotifyAnimatorOnFinish = fields.boolean("NotifyAnimatorOnFinish", false);
        return b;
    });
}

}  // namespace kravok
