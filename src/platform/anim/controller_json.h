#pragma once
// Reading animator controllers from data files:
//
//   {"clips": ["anim/stickman_clips.json"],
//    "parameters": [{"name": "Punch1", "type": "trigger"},
//                   {"name": "Defend", "type": "bool"},
//                   {"name": "MovementSpeed", "type": "float", "default": 0}],
//    "default_state": "idle",
//    "states": [
//      {"name": "idle", "clip": "idle",
//       "transitions": [{"to": "walk", "blend": 0.15, "conditions": [
//           {"parameter": "MovementSpeed", "mode": "greater", "threshold": 0.1}]}]},
//      {"name": "walk", "clip": "walk", "speed_parameter": "MovementSpeed"},
//      {"name": "punch1", "clip": "punch1",
//       "behaviours": [{"type": "StateMachineFunctions", "NotifyAnimatorOnFinish": true}],
//       "transitions": [{"to": "idle", "exit_time": 1.0, "blend": 0.1}]}],
//    "any_state": [{"to": "punch1", "conditions": [{"parameter": "Punch1", "mode": "trigger"}]}]}
//
// Condition modes: "trigger" (a trigger), "true" / "false" (a bool),
// "greater" / "less" (a float or an int, with "threshold"), "equals" /
// "not_equal" (an int). State transitions run in list order after the
// any-state ones. Every clip a state names must exist in the listed clip
// files; every error names the file, the field and the name at fault.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/controller.h"
#include "platform/core/data.h"

namespace engine {

// Loads a clip file a controller lists; nullptr with an error when it fails.
using ClipFileLoader =
    std::function<std::shared_ptr<const ClipLibrary>(const std::string& file, std::string* error)>;

struct ControllerSources {
    ClipFileLoader clips;
    // The behaviour types states may name; none known when null.
    const StateBehaviourRegistry* behaviours = nullptr;
};

std::shared_ptr<const AnimatorController> parse_controller(const Data& data,
                                                           const std::string& source,
                                                           const ControllerSources& sources,
                                                           std::string* error);
std::shared_ptr<const AnimatorController> parse_controller_text(std::string_view text,
                                                                const std::string& source,
                                                                const ControllerSources& sources,
                                                                std::string* error);

}  // namespace engine
