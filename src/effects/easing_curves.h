#pragma once
// The easing curves of the UI effects, by name, from the designers' file
// assets/ui_easing.json:
//
//     {"curves": [{"name": "slide_in", "keys": [[0, 0.06], [0.4, 0.22], [1, 1]]}]}
//
// Each key is [time, value] with both in 0 .. 1 (a curve effect's progress
// and the share of the remaining way it moves in a frame).
//
//     move.curve = kravok::easing_curve(world, "slide_in");

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math/curve.h"

namespace engine {
class World;
}

namespace kravok {

inline constexpr const char* kEasingCurvesFile = "ui_easing.json";

using EasingCurves = std::map<std::string, engine::AnimationCurve, std::less<>>;

// Parses the file's text; nullopt with a message naming `source`, the
// field and what was expected when it is malformed or out of range.
std::optional<EasingCurves> parse_easing_curves(std::string_view text, const std::string& source,
                                                std::string* error);

// The ramp from (0, 0) to (1, 1) (gentle at both ends): what a missing
// curve falls back to.
engine::AnimationCurve ramp_easing();

// The curve `name` of the world's file, read once. A broken file or an
// unknown name is logged and gives the ramp, so a panel still moves.
engine::AnimationCurve easing_curve(engine::World& world, std::string_view name);

}  // namespace kravok
