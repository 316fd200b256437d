#pragma once
// A curve of opacity over a 0..1 cycle, as linear keys (time, value).
// Before the first key it holds the first value, after the last the last;
// without keys it is fully opaque.

#include <vector>

#include "platform/core/math/vec.h"

namespace kravok {

struct AlphaCurve {
    std::vector<engine::Vec2> keys;  // x: time, y: value; sorted by time

    float Evaluate(float t) const;
};

}  // namespace kravok
