/*
 * Builds an AnimatorController from parsed data, with ControllerReader running its steps in a
 * fixed order. Clip files come before the states that look clips up in them, parameters before the
 * conditions that test them, and every state is declared by name before a transition is read.
 * Names become positions in the controller's vectors, found through the lookups that index()
 * builds, so index() runs after each stage that adds such names and once more at the end. The
 * first failure ends the read, and the caller gets null and the error text.
 */
#include "platform/anim/controller_json.h"

#include <optional>
#include <set>

namespace engine {
namespace {

// In seconds. The message in read_transition spells the number out, so the two change together.
constexpr double kMaxBlend = 10.0;
// A state plays at most this many times its clip's own pace (0 holds it);
// beyond, a clip of a second would pass in a frame's fraction.
constexpr double kMaxStateSpeed = 100.0;
// Parameters and the thresholds they are compared with: numbers a game
// sets (a speed, a count), never near a float's end.
constexpr double kMaxParameterValue = 1e6;
// Defaults are stored as floats, which hold whole numbers exactly up to 16,777,216, so no int in
// this range is rounded.
constexpr int kMaxIntParameter = 1'000'000;

std::optional<ParameterType> parameter_type_from(std::string_view name) {
    if (name == "trigger") return ParameterType::Trigger;
    if (name == "bool") return ParameterType::Bool;
    if (name == "float") return ParameterType::Float;
    if (name == "int") return ParameterType::Int;
    return std::nullopt;
}

// "trigger" and "true" share ConditionMode::If, so the returned mode cannot tell which word the
// file used; read_condition gives the word itself to mode_fits for that.
std::optional<ConditionMode> mode_from(std::string_view name) {
    if (name == "trigger" || name == "true") return ConditionMode::If;
    if (name == "false") return ConditionMode::IfNot;
    if (name == "greater") return ConditionMode::Greater;
    if (name == "less") return ConditionMode::Less;
    if (name == "equals") return ConditionMode::Equals;
    if (name == "not_equal") return ConditionMode::NotEqual;
    return std::nullopt;
}

// Expects a word that mode_from accepted, as whatever is left at the end is taken for equals or
// not_equal. Those two fit an int but not a float: "equals" on a float parameter is refused.
bool mode_fits(std::string_view mode, ParameterType type) {
    if (mode == "trigger") return type == ParameterType::Trigger;
    if (mode == "true" || mode == "false") return type == ParameterType::Bool;
    if (mode == "greater" || mode == "less")
        return type == ParameterType::Float || type == ParameterType::Int;
    return type == ParameterType::Int;  // equals, not_equal
}

// Serves for one controller, as the name sets and the controller it fills carry over from step to
// step. It keeps references, so the sources and the controller must outlive it.
class ControllerReader {
  public:
    ControllerReader(const ControllerSources& sources, AnimatorController& c)
        : sources_(sources), c_(c) {}

    bool read(DataReader& r) {
        if (!r.ok()) return false;
        // The && chain sets the order and skips the rest after a failure. Its result is dropped
        // because r.ok() decides, which relies on failures in nested readers showing in r.
        read_clip_files(r) && read_parameters(r) && declare_states(r) && read_states() &&
            read_any_state(r) && read_default(r);
        return r.ok();
    }

  private:
    // The list may be left out; a state that names a clip then fails in find_clip.
    bool read_clip_files(DataReader& r) {
        std::vector<std::string> files =
            r.has("clips") ? r.strings("clips") : std::vector<std::string>{};
        if (!r.ok()) return false;
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::string error;
            // An unset loader counts as a failed one and gets the message "cannot be read".
            auto library = sources_.clips ? sources_.clips(files[i], &error) : nullptr;
            if (!library) {
                if (error.empty()) error = "cannot be read";
                r.fail("clips[" + std::to_string(i) + "]",
                       "clip file '" + files[i] + "': " + error);
                return false;
            }
            c_.libraries.push_back(std::move(library));
        }
        return true;
    }

    bool read_parameters(DataReader& r) {
        for (DataReader p : r.optional_array("parameters")) {
            AnimatorParameter param;
            param.name = p.string("name");
            std::string type = p.string("type");
            if (!p.ok()) return false;
            auto t = parameter_type_from(type);
            if (param.name.empty()) return fail(p, "name", "must not be empty");
            if (!t)
                return fail(p, "type", "'" + type + "' is not one of trigger, bool, float, int");
            if (!parameter_names_.insert(param.name).second) {
                return fail(p, "name", "a second parameter named '" + param.name + "'");
            }
            param.type = *t;
            if (param.type == ParameterType::Bool || param.type == ParameterType::Trigger) {
                param.default_value = p.boolean("default", false) ? 1.0f : 0.0f;
            } else if (param.type == ParameterType::Int) {
                param.default_value = static_cast<float>(
                    p.integer_in("default", -kMaxIntParameter, kMaxIntParameter, 0));
            } else {
                param.default_value = static_cast<float>(
                    p.number_in("default", -kMaxParameterValue, kMaxParameterValue, 0.0));
            }
            if (!p.ok()) return false;
            c_.parameters.push_back(std::move(param));
        }
        // read_state and read_condition look parameters up by name, which works from here on.
        c_.index();
        return r.ok();
    }

    // States are named first so that transitions may point forwards.
    bool declare_states(DataReader& r) {
        // The readers are kept because read_states returns to them. states_[i] and c_.states[i]
        // must describe the same state, so the loop below adds one state per reader, in order.
        states_ = r.array("states");
        if (!r.ok()) return false;
        if (states_.empty()) return fail(r, "states", "needs at least one state");
        for (DataReader& s : states_) {
            AnimatorState state;
            state.name = s.string("name");
            if (!s.ok()) return false;
            if (state.name.empty()) return fail(s, "name", "must not be empty");
            if (!state_names_.insert(state.name).second) {
                return fail(s, "name", "a second state named '" + state.name + "'");
            }
            c_.states.push_back(std::move(state));
        }
        // Makes the names known to state_index before read_transition needs them, so the first
        // state may point to the last.
        c_.index();
        return true;
    }

    bool read_states() {
        for (std::size_t i = 0; i < states_.size(); ++i) {
            // No state is added from here on, so the reference into c_.states holds while its
            // state is read.
            if (!read_state(states_[i], c_.states[i])) return false;
        }
        return true;
    }

    bool read_state(DataReader& s, AnimatorState& state) {
        if (s.has("clip")) {
            std::string clip = s.string("clip");
            if (!s.ok()) return false;
            state.clip = find_clip(clip);
            if (!state.clip)
                return fail(s, "clip",
                            "no clip named '" + clip + "' in the controller's clip files");
        }
        // Follows the clip lookup because the clip's own flag is the default; a state without a
        // clip defaults to false.
        state.loop = s.boolean("loop", state.clip && state.clip->loop);
        state.speed = static_cast<float>(s.number_in("speed", 0, kMaxStateSpeed, 1.0));
        if (!s.ok()) return false;
        if (s.has("speed_parameter")) {
            std::string name = s.string("speed_parameter");
            if (!s.ok()) return false;
            state.speed_parameter = c_.parameter_index(name);
            if (state.speed_parameter < 0)
                return fail(s, "speed_parameter", "no parameter named '" + name + "'");
            if (c_.parameters[state.speed_parameter].type != ParameterType::Float) {
                return fail(s, "speed_parameter", "'" + name + "' is not a float");
            }
        }
        for (DataReader b : s.optional_array("behaviours")) {
            std::string type = b.string("type");
            if (!b.ok()) return false;
            auto behaviour = sources_.behaviours ? sources_.behaviours->create(type, b) : nullptr;
            // The factory is handed b and may report a bad field on it. Asking b first keeps that
            // message, where the next check would call the type unknown.
            if (!b.ok()) return false;
            if (!behaviour) return fail(b, "type", "no state behaviour type named '" + type + "'");
            state.behaviours.push_back(std::move(behaviour));
        }
        for (DataReader t : s.optional_array("transitions")) {
            AnimatorTransition transition;
            if (!read_transition(t, false, transition)) return false;
            state.transitions.push_back(std::move(transition));
        }
        return s.ok();
    }

    bool read_any_state(DataReader& r) {
        for (DataReader t : r.optional_array("any_state")) {
            AnimatorTransition transition;
            if (!read_transition(t, true, transition)) return false;
            c_.any_state_transitions.push_back(std::move(transition));
        }
        return r.ok();
    }

    bool read_default(DataReader& r) {
        // Left out, the default stays at index 0, the first state, which exists because
        // declare_states refuses an empty list.
        if (!r.has("default_state")) return true;
        std::string name = r.string("default_state");
        if (!r.ok()) return false;
        c_.default_state = c_.state_index(name);
        if (c_.default_state < 0) return fail(r, "default_state", "no state named '" + name + "'");
        return true;
    }

    // `any_state` changes one thing: an exit time is refused, since that is counted in passes of
    // the source state and an any-state transition has no single source.
    bool read_transition(DataReader& t, bool any_state, AnimatorTransition& out) {
        std::string to = t.string("to");
        if (!t.ok()) return false;
        out.target = c_.state_index(to);
        if (out.target < 0) return fail(t, "to", "no state named '" + to + "'");
        if (t.has("exit_time")) {
            if (any_state) return fail(t, "exit_time", "an any-state transition has no exit time");
            double e = t.number("exit_time");
            if (!t.ok()) return false;
            // !(e >= 0) refuses NaN too, which e < 0 would let through; blend and offset are
            // tested the same way.
            if (!(e >= 0) || e > 1000) return fail(t, "exit_time", "must be between 0 and 1000");
            out.has_exit_time = true;
            out.exit_time = static_cast<float>(e);
        }
        double blend = t.number("blend", 0.0);
        double offset = t.number("offset", 0.0);
        out.can_transition_to_self = t.boolean("can_transition_to_self", false);
        if (!t.ok()) return false;
        if (!(blend >= 0) || blend > kMaxBlend)
            return fail(t, "blend", "must be between 0 and 10 seconds");
        if (!(offset >= 0) || offset > 1) return fail(t, "offset", "must be between 0 and 1");
        out.blend = static_cast<float>(blend);
        out.offset = static_cast<float>(offset);
        for (DataReader c : t.optional_array("conditions")) {
            TransitionCondition condition;
            if (!read_condition(c, condition)) return false;
            out.conditions.push_back(condition);
        }
        if (!t.ok()) return false;
        // With neither, the transition would have nothing to wait for. An exit time of 0 is
        // enough, as the flag is tested and not the value.
        if (out.conditions.empty() && !out.has_exit_time) {
            return fail(t, "conditions", "a transition needs conditions or an exit time");
        }
        return true;
    }

    bool read_condition(DataReader& c, TransitionCondition& out) {
        std::string name = c.string("parameter");
        std::string mode = c.string("mode");
        if (!c.ok()) return false;
        out.parameter = c_.parameter_index(name);
        if (out.parameter < 0) return fail(c, "parameter", "no parameter named '" + name + "'");
        auto m = mode_from(mode);
        if (!m)
            return fail(
                c, "mode",
                "'" + mode +
                    "' is not one of trigger, true, false, greater, less, equals, not_equal");
        ParameterType type = c_.parameters[out.parameter].type;
        if (!mode_fits(mode, type)) {
            return fail(
                c, "mode",
                "'" + mode + "' does not fit the " + parameter_type_name(type) + " '" + name + "'");
        }
        out.mode = *m;
        // trigger, true and false compare with no number, so their threshold stays 0 and one given
        // in the file is not read. The other modes are held to the range that float parameters
        // have.
        if (out.mode != ConditionMode::If && out.mode != ConditionMode::IfNot) {
            double threshold = c.number_in("threshold", -kMaxParameterValue, kMaxParameterValue);
            if (!c.ok()) return false;
            out.threshold = static_cast<float>(threshold);
        }
        return c.ok();
    }

    // The first file listed wins: if two clip files both have "idle", the state gets the one from
    // the earlier file. ClipPlayer::find searches the other way round, newest library first.
    const AnimationClip* find_clip(std::string_view name) const {
        for (const auto& library : c_.libraries) {
            if (const AnimationClip* clip = library->find(name)) return clip;
        }
        return nullptr;
    }

    // Returns false so that a caller can report and leave in one statement.
    static bool fail(DataReader& r, std::string_view field, const std::string& message) {
        r.fail(field, message);
        return false;
    }

    const ControllerSources& sources_;
    AnimatorController& c_;
    std::vector<DataReader> states_;
    std::set<std::string> parameter_names_;
    std::set<std::string> state_names_;
};

}  // namespace

std::shared_ptr<const AnimatorController> parse_controller(const Data& data,
                                                           const std::string& source,
                                                           const ControllerSources& sources,
                                                           std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = source;
    DataReader r(data, source);
    ControllerReader reader(sources, *controller);
    // On failure the half-filled controller is dropped with its last pointer; `error` may be null
    // when the text is not wanted.
    if (!reader.read(r)) {
        if (error) *error = r.error();
        return nullptr;
    }
    // The earlier calls ran before the states had transitions, so their trigger tables were all
    // zero. Without this one trigger_usable_in would answer false for every trigger.
    controller->index();
    return controller;
}

std::shared_ptr<const AnimatorController> parse_controller_text(std::string_view text,
                                                                const std::string& source,
                                                                const ControllerSources& sources,
                                                                std::string* error) {
    auto data = parse_data_file(text, source, error);
    return data ? parse_controller(*data, source, sources, error) : nullptr;
}

}  // namespace engine
