#pragma once
// A designer's curve: keys (time, value) joined smoothly (cubic Hermite with
// the slopes of the neighbouring keys), flat before the first key and after
// the last. Camera shakes and fades are described with these.
//
//     AnimationCurve bump{{0, 0}, {0.25f, 1}, {1, 0}};
//     float v = bump.evaluate(0.5f);

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<CurveKey> keys) : keys_(keys) { sort(); }
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { sort(); }

    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 for a curve without keys.
    float evaluate(float t) const {
        if (keys_.empty()) return 0;
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                                   [](float x, const CurveKey& k) { return x < k.time; });
        const std::size_t i = static_cast<std::size_t>(hi - keys_.begin());
        const CurveKey& a = keys_[i - 1];
        const CurveKey& b = keys_[i];
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float s = (t - a.time) / span;
        const float ma = slope(i - 1) * span;
        const float mb = slope(i) * span;
        const float s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * ma +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * mb;
    }

  private:
    void sort() {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    }
    // Catmull-Rom slope at key i; ends are flat so a curve never overshoots
    // past its first or last key.
    float slope(std::size_t i) const {
        if (i == 0 || i + 1 >= keys_.size()) return 0;
        const float dt = keys_[i + 1].time - keys_[i - 1].time;
        return dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    }

    std::vector<CurveKey> keys_;
};

}  // namespace engine
