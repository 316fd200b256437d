#pragma once
// Behaviours attached to animator states: told when the animator enters or
// leaves their state. Controllers name them by type in their data; game code
// registers each type with a factory that reads the behaviour's own fields:
//
//   registry.add("StateMachineFunctions", [](DataReader& fields) {
//       auto b = std::make_unique<StateMachineFunctions>();
//       b->NotifyAnimatorOnFinish = fields.boolean("NotifyAnimatorOnFinish", false);
//       return b;
//   });
//
// A controller holds one instance per state entry, shared by every animator
// that plays the controller; per-unit state belongs on the unit's
// components, not in the behaviour.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data.h"

namespace engine {

class Animator;
struct AnimatorState;

class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void on_state_enter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    // The state is left: a transition starts away from it, or play() jumps.
    virtual void on_state_exit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

class StateBehaviourRegistry {
  public:
    // Reads the behaviour's fields; errors go to the reader (reader.fail).
    using Factory = std::function<std::unique_ptr<StateBehaviour>(DataReader& fields)>;

    // A later registration of the same name replaces the earlier one.
    void add(std::string type, Factory factory);
    bool has(std::string_view type) const { return factories_.find(type) != factories_.end(); }
    // nullptr when the type is unknown.
    std::unique_ptr<StateBehaviour> create(std::string_view type, DataReader& fields) const;
    std::vector<std::string> types() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
