/*
 * Maps type names to factories, so that a behaviour named in data can be built from its own
 * fields.
 */
#include "platform/anim/state_behaviour.h"

namespace engine {

void StateBehaviourRegistry::add(std::string type, Factory factory) {
    factories_[std::move(type)] = std::move(factory);
}

// The factory's result is passed on as it is, so null can come from the factory as well as from an
// unknown type.
std::unique_ptr<StateBehaviour> StateBehaviourRegistry::create(std::string_view type,
                                                               DataReader& fields) const {
    auto it = factories_.find(type);
    if (it == factories_.end()) return nullptr;
    return it->second(fields);
}

std::vector<std::string> StateBehaviourRegistry::types() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine
