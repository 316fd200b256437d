/*
 * Generates the number sequence and maps it to ranges; every draw goes through next_u64, so the
 * order of calls is part of what a seed reproduces.
 */
#include "platform/core/random.h"

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    // k must be 1 to 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::set_seed(std::uint64_t seed) {
    for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t Random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's nearly divisionless method, unbiased.
    __uint128_t m = static_cast<__uint128_t>(next_u64()) * span;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    if (low < span) {
        // This is 2^64 mod span. With span 6 it is 4, so low halves 0 to 3 are redrawn, which
        // leaves each result equally many draws.
        std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            m = static_cast<__uint128_t>(next_u64()) * span;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 64));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    return static_cast<float>(next_u64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
