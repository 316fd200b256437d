/*
 * Compares a unit's animator controller with the parameter and event lists of the combat code and
 * collects one text line per mismatch. Parameters are checked first, then the attack triggers,
 * then the events in the clips of its states. Nothing stops at the first problem, so a single run
 * reports them all, and an empty result means the controller matches.
 */
#include "combat/units/animation_content_check.h"

#include <set>

#include "combat/units/animator_parameters.h"

namespace kravok {
namespace {

using engine::AnimatorController;
using engine::ParameterType;

// Adds at most one line: either the parameter is missing or its type differs. A fighter controller
// with "Death" as a trigger is reported, since the fighter's list has it as a bool.
void require(const AnimatorController& c, std::string_view name, ParameterType type,
             std::vector<std::string>& out) {
    int i = c.parameter_index(name);
    std::string kind = engine::parameter_type_name(type);
    if (i < 0) {
        out.push_back(c.name + ": no parameter '" + std::string(name) +
                      "' (the combat code sets it as a " + kind + ")");
        return;
    }
    // The index is known not to be negative here; cast to size_t, a negative one would become a
    // huge subscript.
    ParameterType has = c.parameters[static_cast<std::size_t>(i)].type;
    if (has != type) {
        out.push_back(c.name + ": parameter '" + std::string(name) + "' is a " +
                      engine::parameter_type_name(has) + ", the combat code sets a " + kind);
    }
}

// The file a state's clip was read from.
std::string clip_source(const AnimatorController& c, const engine::AnimationClip* clip) {
    for (const auto& library : c.libraries) {
        const auto& clips = library->clips();
        // A clip belongs to the library whose first and last clips enclose its address. The empty
        // test must come first, as front() and back() need an element. If no library matches, the
        // controller's name stands in.
        if (!clips.empty() && clip >= &clips.front() && clip <= &clips.back())
            return library->source();
    }
    return c.name;
}

bool fits(const engine::MessageArg& arg, EventArgument wanted) {
    switch (wanted) {
        case EventArgument::None:
            return std::holds_alternative<std::monostate>(arg);
        case EventArgument::String:
            return std::holds_alternative<std::string>(arg);
        case EventArgument::Float:
            // A whole number passes for a float, so CamShake with an int argument of 1 is
            // accepted.
            return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
    }
    return false;
}

const char* given_name(const engine::MessageArg& arg) {
    if (std::holds_alternative<std::string>(arg)) return "a string";
    if (std::holds_alternative<float>(arg)) return "a float";
    if (std::holds_alternative<int>(arg)) return "an int";
    return "no argument";
}

const char* argument_name(EventArgument a) {
    switch (a) {
        case EventArgument::None:
            return "no argument";
        case EventArgument::String:
            return "a string";
        case EventArgument::Float:
            return "a float";
    }
    return "?";
}

void check_events(const AnimatorController& c, std::vector<std::string>& out) {
    std::set<const engine::AnimationClip*> seen;
    for (const auto& state : c.states) {
        // States may share a clip; insert reports false for one already seen, so its events are
        // reported once and not per state. States without a clip are skipped.
        if (!state.clip || !seen.insert(state.clip).second) continue;
        for (const auto& event : state.clip->events) {
            const AnimationEventName* known = nullptr;
            for (const auto& e : kUnitAnimationEvents) {
                if (e.name == event.function) known = &e;
            }
            std::string where = clip_source(c, state.clip) + ": clip '" + state.clip->name + "'";
            if (!known) {
                out.push_back(where + " calls '" + event.function +
                              "', which the unit animator does not answer");
            } else if (!fits(event.argument, known->argument)) {
                // For example, CamShake given text reads "with a string where it takes a float".
                out.push_back(where + " calls '" + event.function + "' with " +
                              given_name(event.argument) + " where it takes " +
                              argument_name(known->argument));
            }
        }
    }
}

}  // namespace

std::span<const AnimatorParameterName> unit_parameters(UnitKind kind) {
    if (kind == UnitKind::Fighter) return kFighterAnimatorParameters;
    return kEnemyAnimatorParameters;
}

std::vector<std::string> check_unit_controller(const AnimatorController& controller, UnitKind kind,
                                               std::span<const std::string_view> attack_triggers) {
    std::vector<std::string> out;
    for (const AnimatorParameterName& p : unit_parameters(kind))
        require(controller, p.name, p.type, out);
    for (std::string_view trigger : attack_triggers) {
        // An empty trigger names no parameter, so there is nothing to look up.
        if (!trigger.empty()) require(controller, trigger, ParameterType::Trigger, out);
    }
    check_events(controller, out);
    return out;
}

}  // namespace kravok
