/*
 * Answers lookups by name, and whether a state waits for a trigger, from tables that index()
 * builds out of the public vectors. The tables hold vector positions, so they go stale when those
 * vectors change and index() has to run again; it starts each time from fresh tables.
 */
#include "platform/anim/controller.h"

namespace engine {

const char* parameter_type_name(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
    }
    return "?";
}

int AnimatorController::parameter_index(std::string_view n) const {
    auto it = parameter_index_.find(n);
    return it == parameter_index_.end() ? -1 : it->second;
}

int AnimatorController::state_index(std::string_view n) const {
    auto it = state_index_.find(n);
    return it == state_index_.end() ? -1 : it->second;
}

bool AnimatorController::trigger_usable_in(int state, int parameter) const {
    if (state < 0 || static_cast<std::size_t>(state) >= usable_triggers_.size()) return false;
    const auto& row = usable_triggers_[static_cast<std::size_t>(state)];
    return parameter >= 0 && static_cast<std::size_t>(parameter) < row.size() &&
           row[static_cast<std::size_t>(parameter)];
}

void AnimatorController::index() {
    parameter_index_.clear();
    state_index_.clear();
    // emplace keeps the first entry, so of two equal names the lower index is found.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameter_index_.emplace(parameters[i].name, static_cast<int>(i));
    for (std::size_t i = 0; i < states.size(); ++i)
        state_index_.emplace(states[i].name, static_cast<int>(i));
    usable_triggers_.assign(states.size(), std::vector<char>(parameters.size(), 0));
    // Conditions on bools and numbers, or with an index out of range, leave the row as it is.
    auto mark = [&](std::size_t state, const AnimatorTransition& t) {
        for (const TransitionCondition& c : t.conditions) {
            if (c.parameter >= 0 && static_cast<std::size_t>(c.parameter) < parameters.size() &&
                parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
                usable_triggers_[state][static_cast<std::size_t>(c.parameter)] = 1;
            }
        }
    };
    for (std::size_t s = 0; s < states.size(); ++s) {
        for (const AnimatorTransition& t : states[s].transitions) mark(s, t);
        for (const AnimatorTransition& t : any_state_transitions) {
            // With the flag off, an any-state transition to state 2 marks its triggers in the rows
            // of the other states but not in row 2, since it may not restart that state.
            if (t.target != static_cast<int>(s) || t.can_transition_to_self) mark(s, t);
        }
    }
}

}  // namespace engine
