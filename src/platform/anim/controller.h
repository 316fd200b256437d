#pragma once
// Animator controllers: the data of one state machine (parameters, states,
// transitions), shared by every animator that plays it. Controllers are read
// from data files (controller_json.h); Animator (animator.h) runs them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/state_behaviour.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Float, Int };
const char* parameter_type_name(ParameterType type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    // The starting value: bools and triggers use 0 / 1.
    float default_value = 0;
};

enum class ConditionMode {
    If,        // trigger set, or bool true
    IfNot,     // bool false
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct TransitionCondition {
    int parameter = -1;  // index into AnimatorController::parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int target = -1;  // state index
    std::vector<TransitionCondition> conditions;
    // Normalised time of the source state after which the transition may
    // run (1 = one whole pass, 2 = two passes); none when absent.
    bool has_exit_time = false;
    float exit_time = 1;
    // Seconds over which the pose blends from where it was.
    float blend = 0;
    // Normalised time at which the target state starts.
    float offset = 0;
    // Any-state transitions only: may restart the state already playing.
    bool can_transition_to_self = false;
};

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  // none: the pose rests
    float speed = 1;
    int speed_parameter = -1;  // a float that multiplies the speed, or -1
    bool loop = false;         // the clip's own flag unless the state says
    std::vector<AnimatorTransition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

class AnimatorController {
  public:
    std::string name;  // the file it came from
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> any_state_transitions;
    int default_state = 0;
    // Keeps the clips the states point into alive.
    std::vector<std::shared_ptr<const ClipLibrary>> libraries;

    int parameter_index(std::string_view name) const;
    int state_index(std::string_view name) const;
    // Whether a transition out of `state` (its own or an any-state one)
    // waits for the trigger `parameter`.
    bool trigger_usable_in(int state, int parameter) const;
    // Builds the indexes; call once the vectors are filled.
    void index();

  private:
    std::vector<std::vector<char>> usable_triggers_;  // [state][parameter]
    std::map<std::string, int, std::less<>> parameter_index_;
    std::map<std::string, int, std::less<>> state_index_;
};

}  // namespace engine
