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

void AnimatorController::index() {
    parameter_index_.clear();
    state_index_.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameter_index_.emplace(parameters[i].name, static_cast<int>(i));
    for (std::size_t i = 0; i < states.size(); ++i)
        state_index_.emplace(states[i].name, static_cast<int>(i));
}

}  // namespace engine
