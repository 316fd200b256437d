/*
 * Runs a state machine in which a state plays a clip and transitions depend on named parameters. A
 * step in advance() picks a transition, takes it through take() and enter(), moves the playhead,
 * and finally builds the pose and writes it out. Event handlers and state behaviours run in the
 * middle of this and may change state, swap the controller or destroy the animator. enter() and
 * set_controller() therefore raise generation_, and code that has called out compares it, and
 * tests a Ref to itself, before it goes on.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {
namespace {

const std::string kNoState;

}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::awake() {
    awake_ = true;
    if (controller_) rebind();
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // With no current state, enter() sees nothing to leave, so the old state's behaviours get no
    // exit call and the new start does not blend.
    current_ = -1;
    playhead_ = {};
    played_ = 0;
    blend_ = blend_elapsed_ = 0;
    ++generation_;
    if (!controller_) {
        pose_.unbind();
        return;
    }
    // Slot i of values_ belongs to parameter i of the controller; bools, triggers and integers are
    // stored as floats too.
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.default_value);
    if (awake_) rebind();
}

void Animator::rebind() {
    if (!controller_) return;
    std::vector<const AnimationClip*> clips;
    for (const AnimatorState& s : controller_->states) clips.push_back(s.clip);
    pose_.bind(game_object(), clips, "animator on '" + name() + "'");
    if (current_ < 0 && !controller_->states.empty()) {
        // A behaviour called by enter() may swap the controller; this copy keeps the states alive
        // while they are being walked.
        auto keep = controller_;
        if (!enter(controller_->default_state, 0, 0)) return;
    }
    show_pose();
}

// ---------------------------------------------------------------- parameters

void Animator::warn_once(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) log_warning("animator on '" + name() + "': " + text);
}

// Returns the index into values_, or -1 after a warning, so callers fall back to doing nothing or
// to false or 0.
int Animator::parameter(std::string_view n, ParameterType wanted, Access access) const {
    if (!controller_) {
        warn_once("", std::string("has no controller to ") +
                          (access == Access::Read ? "read" : "set") + " '" + std::string(n) + "'");
        return -1;
    }
    int i = controller_->parameter_index(n);
    if (i < 0) {
        warn_once(std::string(n), "no parameter named '" + std::string(n) + "'");
        return -1;
    }
    ParameterType type = controller_->parameters[static_cast<std::size_t>(i)].type;
    // A trigger reads like a bool; every other use wants the exact kind.
    bool fits = type == wanted || (access == Access::Read && wanted == ParameterType::Bool &&
                                   type == ParameterType::Trigger);
    if (!fits) {
        // The kind is part of the key, so using one name as two wrong kinds warns twice.
        warn_once(std::string(n) + "/" + parameter_type_name(wanted),
                  "'" + std::string(n) + "' is a " + parameter_type_name(type) + ", not a " +
                      parameter_type_name(wanted));
        return -1;
    }
    return i;
}

bool Animator::has_parameter(std::string_view n) const {
    return controller_ && controller_->parameter_index(n) >= 0;
}

void Animator::set_trigger(std::string_view n) {
    if (int i = parameter(n, ParameterType::Trigger, Access::Set); i >= 0)
        values_[static_cast<std::size_t>(i)] = 1;
}
void Animator::reset_trigger(std::string_view n) {
    if (int i = parameter(n, ParameterType::Trigger, Access::Set); i >= 0)
        values_[static_cast<std::size_t>(i)] = 0;
}
void Animator::set_bool(std::string_view n, bool value) {
    if (int i = parameter(n, ParameterType::Bool, Access::Set); i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::set_float(std::string_view n, float value) {
    if (!std::isfinite(value)) value = 0;  // a NaN speed would freeze the clip for good
    if (int i = parameter(n, ParameterType::Float, Access::Set); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}
void Animator::set_integer(std::string_view n, int value) {
    if (int i = parameter(n, ParameterType::Int, Access::Set); i >= 0)
        values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
bool Animator::get_bool(std::string_view n) const {
    int i = parameter(n, ParameterType::Bool, Access::Read);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
float Animator::get_float(std::string_view n) const {
    int i = parameter(n, ParameterType::Float, Access::Read);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::get_integer(std::string_view n) const {
    int i = parameter(n, ParameterType::Int, Access::Read);
    return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::state() const {
    if (!controller_ || current_ < 0) return nullptr;
    return &controller_->states[static_cast<std::size_t>(current_)];
}

const std::string& Animator::current_state_name() const {
    const AnimatorState* s = state();
    return s ? s->name : kNoState;
}

bool Animator::is_in_state(std::string_view n, int layer) const {
    const AnimatorState* s = state();
    return layer == 0 && s && s->name == n;
}

float Animator::state_length(const AnimatorState& s) const {
    return s.clip ? s.clip->length : 0.0f;
}

// A negative result plays the clip backwards, zero holds it.
float Animator::state_rate(const AnimatorState& s) const {
    float rate = s.speed;
    if (s.speed_parameter >= 0) rate *= values_[static_cast<std::size_t>(s.speed_parameter)];
    return rate;
}

float Animator::normalized_time() const {
    const AnimatorState* s = state();
    if (!s) return 0;
    float length = state_length(*s);
    // played_ does not wrap: 3 s played of a 2 s clip gives 1.5.
    return length > 0 ? played_ / length : 0.0f;
}

void Animator::play(std::string_view n, float normalized_time) {
    cross_fade(n, 0, normalized_time);
}

void Animator::cross_fade(std::string_view n, float blend, float normalized_time) {
    if (!controller_) {
        warn_once("", "has no controller to play '" + std::string(n) + "'");
        return;
    }
    int target = controller_->state_index(n);
    if (target < 0) {
        warn_once("state:" + std::string(n), "no state named '" + std::string(n) + "'");
        return;
    }
    if (!pose_.bound()) rebind();
    auto keep = controller_;
    // Just the fraction counts: 2.25 starts at 0.25, -0.25 at 0.75, and 1 at 0.
    float offset =
        std::isfinite(normalized_time) ? normalized_time - std::floor(normalized_time) : 0.0f;
    if (enter(target, std::isfinite(blend) && blend > 0 ? blend : 0, offset)) show_pose();
}

// ---------------------------------------------------------------- transitions

bool Animator::conditions_hold(const AnimatorTransition& t) const {
    // Conditions are joined by "and"; a transition without conditions holds at once.
    for (const TransitionCondition& c : t.conditions) {
        float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within a list the first that holds wins.
// Needs a current state.
const AnimatorTransition* Animator::ready_transition() const {
    for (const AnimatorTransition& t : controller_->any_state_transitions) {
        if (t.target == current_ && !t.can_transition_to_self) continue;
        if (conditions_hold(t)) return &t;
    }
    const AnimatorState& s = *state();
    float length = state_length(s);
    for (const AnimatorTransition& t : s.transitions) {
        // With exit time 0.75 and a 2 s clip this waits until 1.5 s are played. A state without
        // clip length does not wait.
        if (t.has_exit_time && length > 0 && played_ < t.exit_time * length) continue;
        if (conditions_hold(t)) return &t;
    }
    return nullptr;
}

// Finds the earliest exit time that falls inside the coming move, after played_ and up to the
// move's end; on a tie the transition listed first stays. With 1.4 s played, 0.3 s to go and an
// exit at 1.5 s, the exit is found and *at is 1.5. When nothing is found, *at is left as it was.
const AnimatorTransition* Animator::next_exit_crossing(const AnimatorState& s, float progress,
                                                       float* at) const {
    const float length = state_length(s);
    const AnimatorTransition* best = nullptr;
    for (const AnimatorTransition& t : s.transitions) {
        if (!t.has_exit_time) continue;
        float threshold = t.exit_time * length;
        // A threshold equal to played_ is left to ready_transition(), which accepts it.
        if (threshold <= played_ || threshold > played_ + progress) continue;
        if (best && threshold >= *at) continue;
        if (!conditions_hold(t)) continue;
        best = &t;
        *at = threshold;
    }
    return best;
}

bool Animator::take(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions) {
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
            ParameterType::Trigger) {
            values_[static_cast<std::size_t>(c.parameter)] = 0;
        }
    }
    return enter(t.target, t.blend, t.offset);
}

// Returns false when a behaviour destroyed this animator or caused another state change; the
// caller must then stop at once.
bool Animator::enter(int target, float blend, float offset) {
    const int from = current_;
    if (blend > 0 && from >= 0) {
        // The snapshot is taken before current_ and playhead_ change, since compute_pose() reads
        // both. If a blend was still running, the half-blended pose is what gets captured, so an
        // interrupted blend does not jump.
        compute_pose();
        pose_.take_snapshot();
    }
    const AnimatorState& next = controller_->states[static_cast<std::size_t>(target)];
    current_ = target;
    playhead_.time = offset * state_length(next);
    // An offset moves the playhead but not played_: entering a 2 s clip at 0.5 starts at 1 s, yet
    // an exit time of 0.75 still needs 1.5 s of play.
    played_ = 0;
    blend_ = from >= 0 ? blend : 0;
    blend_elapsed_ = 0;
    // Dropped before the behaviours run, so a trigger set by one of them stays for the new state.
    if (from >= 0) drop_triggers();
    const std::uint64_t generation = ++generation_;
    Ref<Animator> self(this);
    if (from >= 0) {
        const AnimatorState& left = controller_->states[static_cast<std::size_t>(from)];
        for (const auto& b : left.behaviours) {
            b->on_state_exit(*this, left);
            // self is tested first, because generation_ is gone once the animator is destroyed.
            if (!self || generation != generation_) return false;
        }
    }
    for (const auto& b : next.behaviours) {
        b->on_state_enter(*this, next);
        if (!self || generation != generation_) return false;
    }
    return true;
}

// ---------------------------------------------------------------- the step

bool Animator::fire(const ClipEvent& event, std::uint64_t generation) {
    Ref<Animator> self(this);
    if (!game_object().send_message(event.function, event.argument)) {
        warn_once("event:" + event.function,
                  "no component answers the animation event '" + event.function + "'");
    }
    return self && generation == generation_;
}

void Animator::advance(float delta) {
    if (!controller_ || controller_->states.empty()) return;
    if (!pose_.bound()) rebind();
    if (current_ < 0) return;
    const float dt = delta * (speed > 0 ? speed : 0.0f);
    if (!(dt > 0)) return;
    auto keep = controller_;  // a handler may swap the controller mid-step
    float blend_gain = dt;    // time played since the last state change
    int budget = kMaxTransitionsPerStep;
    float remaining = dt;
    bool check_conditions = true;
    while (true) {
        // Conditions are tested at the start of the step and again after an exit-time transition,
        // not after one taken here, so a chain of plain transitions moves on one state per step.
        if (check_conditions && budget > 0) {
            check_conditions = false;
            if (const AnimatorTransition* t = ready_transition()) {
                --budget;
                if (!take(*t)) return;
                // enter() has reset blend_elapsed_, so the time left is what the new blend gets in
                // this step.
                blend_gain = remaining;
            }
        }
        const AnimatorState& s = *state();
        const float length = state_length(s);
        const float rate = state_rate(s);
        // A state with no clip or no movement ends the loop, but the code below still runs, so its
        // blend goes on.
        if (length <= 0 || rate == 0 || !(remaining > 0) || !std::isfinite(rate)) break;
        const float progress = remaining * std::fabs(rate);
        float at = 0;
        const AnimatorTransition* exit =
            budget > 0 ? next_exit_crossing(s, progress, &at) : nullptr;
        // A move stops at the exit point. At rate 2 with 0.1 s remaining, progress is 0.2 clip
        // seconds; an exit 0.05 ahead uses 0.025 s and leaves 0.075 s for the next state.
        const float move = exit ? at - played_ : progress;
        const std::uint64_t generation = generation_;
        bool kept = playhead_.move(*s.clip, s.loop, rate > 0 ? move : -move,
                                   [&](const ClipEvent& e) { return fire(e, generation); });
        if (!kept) return;
        played_ += move;
        if (!exit) break;
        remaining -= move / std::fabs(rate);
        --budget;
        if (!take(*exit)) return;
        blend_gain = remaining;
        check_conditions = true;
    }
    blend_elapsed_ += blend_gain;
    drop_unusable_triggers();
    show_pose();
}

void Animator::drop_triggers() {
    const auto& params = controller_->parameters;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].type == ParameterType::Trigger) values_[i] = 0;
    }
}

void Animator::drop_unusable_triggers() {
    const auto& params = controller_->parameters;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].type == ParameterType::Trigger && values_[i] != 0 &&
            !controller_->trigger_usable_in(current_, static_cast<int>(i))) {
            values_[i] = 0;
        }
    }
}

void Animator::compute_pose() {
    pose_.reset();
    const AnimatorState* s = state();
    if (s && s->clip) pose_.sample(*s->clip, playhead_.time);
    // in_transition() is false unless blend_ is above zero, so this does not divide by zero.
    if (in_transition()) pose_.blend_from_snapshot(smoothstep(blend_elapsed_ / blend_));
}

// Writing to the objects is kept apart from computing, because enter() needs a pose for its
// snapshot without showing it.
void Animator::show_pose() {
    compute_pose();
    pose_.apply();
}

}  // namespace engine
