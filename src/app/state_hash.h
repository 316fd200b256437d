#pragma once
// A fingerprint of the whole game at one instant: every unit's position,
// velocity, hit points and state, where the random sequence stands, and
// every stored preference. The same build, seed and input give the same
// value, in the normal and the sanitizer build alike, so a replay of a
// recorded play-through can prove it met the game its recording met.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {

// FNV-1a over the units tagged "Player", then "Enemy", in creation order,
// then the random state, then the preferences in key order. Floats count
// bit for bit: 0.1 + 0.2 and 0.3 differ here, as they should.
std::uint64_t state_hash(engine::World& world);

// The hash as 16 hex digits, as the run's summary line carries it.
std::string state_hash_text(engine::World& world);

}  // namespace app
