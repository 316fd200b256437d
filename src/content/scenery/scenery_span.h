#pragma once
// Where along the stage the themes lay their pieces: past both end walls,
// so the camera at either end still sees the place, and behind the lane.

#include "content/scenery/scenery_themes.h"

namespace content::scenery {

inline constexpr float kOverhang = 30.0f;

struct Reach {
    float from;    // lowest x
    float to;      // highest x
    float middle;  // between them
    float length;
    float back;  // z just behind the stage's back wall
};

inline Reach reach_of(const StageSpan& s) {
    const float from = s.rightEnd - kOverhang;
    const float to = s.leftEnd + kOverhang;
    return {from, to, (from + to) / 2, to - from, -s.halfDepth - 1.0f};
}

}  // namespace content::scenery
