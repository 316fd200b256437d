#pragma once
// Where two drawn frames differ: a frame drawn as it is and again with one
// thing hidden (time stopped in between) shows where that thing is drawn.

#include <algorithm>
#include <cstdlib>

#include "platform/render/picture.h"

namespace testing_support {

struct PixelBox {
    // Inclusive; left > right when nothing differs.
    int left, top, right, bottom;

    bool empty() const { return left > right; }
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && left <= o.right && o.left <= right && top <= o.bottom &&
               o.top <= bottom;
    }
};

// Calls `at(x, y)` for every pixel where a colour channel differs by more
// than `threshold` (0..255).
template <class At>
void for_each_differing_pixel(const engine::Picture& a, const engine::Picture& b, At&& at,
                              int threshold = 8) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            int most = 0;
            for (std::size_t c = 0; c < 3; ++c)
                most = std::max(most, std::abs(a.pixels[i + c] - b.pixels[i + c]));
            if (most > threshold) at(x, y);
        }
}

// The box round those pixels.
inline PixelBox differing_pixels(const engine::Picture& a, const engine::Picture& b,
                                 int threshold = 8) {
    PixelBox box{a.width, a.height, -1, -1};
    for_each_differing_pixel(
        a, b,
        [&box](int x, int y) {
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        },
        threshold);
    return box;
}

}  // namespace testing_support
