#pragma once
// Facing and steering directions. Throughout the fight the number is the
// sign of x for all geometry: a unit facing Left strikes towards +x, one
// facing Right towards -x. Facing uses only Left and Right; 0 means "no
// facing yet".

#include <cstdint>

namespace kravok {

enum class DIRECTION : std::int32_t {
    Right = -1,
    Left = 1,
    Up = 2,
    Down = -2,
};

constexpr int to_int(DIRECTION d) {
    return static_cast<int>(d);
}

// A facing as -1 or +1 for geometry; "none yet" (0) counts as +1, as the
// game's sign does.
constexpr float facing_sign(DIRECTION d) {
    return to_int(d) < 0 ? -1.0f : 1.0f;
}

}  // namespace kravok
