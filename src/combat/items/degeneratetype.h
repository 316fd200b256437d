#pragma once
// When a carried weapon wears: a use is counted on every swing, or only on
// a swing that hits something.

#include <cstdint>

namespace kravok {

enum class DEGENERATETYPE : std::int32_t {
    DEGENERATEONUSE = 0,
    DEGENERATEONHIT = 1,
};

}  // namespace kravok
