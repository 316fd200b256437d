#pragma once
// How a piece of text looks: its size, weight, colour, where it sits in its
// box and whether it wraps. Labels, buttons and the immediate-mode passes
// all describe text this way.

#include "platform/core/math/color.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLook {
    int pixel_size = 14;
    bool bold = false;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // The rendered picture is drawn this much larger (a label's brief pop)
    // instead of being rendered again at each size on the way.
    float zoom = 1;
};

}  // namespace engine
