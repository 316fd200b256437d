#pragma once
// The air strike's aircraft, the template "AirStrike": a small jet high
// over the fight that the in-level air-strike button calls in.

#include <string_view>

namespace engine {
class World;
}

namespace content {

inline constexpr std::string_view kAirStrikeTemplate = "AirStrike";

void register_air_strike(engine::World& world);

}  // namespace content
