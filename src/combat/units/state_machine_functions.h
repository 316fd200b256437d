#pragma once
// A behaviour on animator states that reports the end of its state: when the
// state is left and NotifyAnimatorOnFinish is set, the animator's own object
// gets the message "Ready" (no argument, nobody need answer), which the unit
// animator bridge forwards to the unit's logic.
//
// Controllers attach it by type name:
//   "behaviours": [{"type": "StateMachineFunctions", "NotifyAnimatorOnFinish": true}]

#include "platform/anim/state_behaviour.h"

namespace kravok {

class StateMachineFunctions : public engine::StateBehaviour {
  public:
    bool NotifyAnimatorOnFinish = false;

    void on_state_exit(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Lets controllers name "StateMachineFunctions"; register before loading them.
void register_state_machine_functions(engine::StateBehaviourRegistry& registry);

}  // namespace kravok
