#pragma once
// The world's random source: xoshiro256** seeded through splitmix64, so a
// run is the same on every machine for the same seed.

#include <array>
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { set_seed(seed); }
    void set_seed(std::uint64_t seed);

    std::uint64_t next_u64();
    // [min, max) for integers; min when max <= min.
    int range(int min, int max);
    // [min, max] for floats.
    float range(float min, float max);
    // [0, 1].
    float value();

    // Where the sequence stands: equal states give equal futures.
    const std::array<std::uint64_t, 4>& state() const { return s_; }

  private:
    std::array<std::uint64_t, 4> s_;
};

}  // namespace engine
