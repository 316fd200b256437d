#pragma once
// Reading clip libraries from data files:
//
//   {"clips": [{"name": "punch1", "length": 0.45, "loop": false,
//     "tracks": [{"target": "upper_arm_r", "property": "rotation",
//                 "interpolation": "smooth",
//                 "keys": [[0, -10, 0, 5], [0.12, -85, 0, 10]]}],
//     "events": [{"time": 0.14, "function": "Check4Hit"},
//                {"time": 0.05, "function": "PlaySFX", "string": "Swing"}]}]}
//
// A key is [time, values...]: three values for "rotation" (Euler degrees),
// "position" and "scale", one to four for a custom property. An event
// carries at most one argument, under "string", "float" or "int".
// Rotations blend along the shorter arc from key to key, so a turn of more
// than half a circle needs keys in between (a spin: a key every 90 degrees).
// Anything malformed is refused as a whole with one error that names the
// file, the field and what was wrong.

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/clip.h"
#include "platform/core/data.h"

namespace engine {

std::shared_ptr<const ClipLibrary> parse_clip_library(const Data& data, const std::string& source,
                                                      std::string* error);
std::shared_ptr<const ClipLibrary> parse_clip_library_text(std::string_view text,
                                                           const std::string& source,
                                                           std::string* error);

}  // namespace engine
