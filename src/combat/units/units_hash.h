#pragma once
// A fingerprint of the fight's outcome: the fighter's and every enemy's
// final position and hit points, hashed bit for bit. Two runs of the same
// build, seed and input must give the same value, and so must the normal
// and the sanitizer builds; the scripted runs in the tests check it.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace kravok {

// FNV-1a over the units tagged "Player", then "Enemy", in creation order.
std::uint64_t units_hash(const engine::World& world);

// The hash as 16 hex digits, as the run's summary line carries it.
std::string units_hash_text(const engine::World& world);

}  // namespace kravok
