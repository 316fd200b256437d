/*
 * Sorts colour stops once on construction so that evaluate can walk to the first stop at or past t
 * and mix it with the one before.
 */
#pragma once
// A colour gradient: colour stops at positions 0..1, blended linearly;
// flat before the first stop and after the last. White without stops.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/core/math/color.h"

namespace engine {

struct GradientStop {
    float position = 0;
    Color color;
};

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientStop> stops) : stops_(stops) {
        // Stable, so stops sharing a position keep their listed order and make a hard edge: with
        // red then blue both at 0.5, t = 0.5 gives red and anything just above starts from blue.
        std::stable_sort(
            stops_.begin(), stops_.end(),
            [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
    }

    const std::vector<GradientStop>& stops() const { return stops_; }

    Color evaluate(float t) const {
        if (stops_.empty()) return Color::white();
        if (t <= stops_.front().position) return stops_.front().color;
        if (t >= stops_.back().position) return stops_.back().color;
        for (std::size_t i = 1; i < stops_.size(); ++i) {
            const GradientStop& a = stops_[i - 1];
            const GradientStop& b = stops_[i];
            if (t <= b.position) {
                const float span = b.position - a.position;
                return span > 0 ? lerp(a.color, b.color, (t - a.position) / span) : b.color;
            }
        }
        // Reached when t is NaN, since every comparison above is then false.
        return stops_.back().color;
    }

  private:
    std::vector<GradientStop> stops_;
};

}  // namespace engine
