#pragma once
// A sound as samples in memory: interleaved floats in -1 .. 1, mono or
// stereo, at its own rate. Clips are made once (synthesised at start-up)
// and shared by every source that plays them.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // Out-of-range input is mended, not refused: a rate below 1 becomes
    // kDefaultRate, channels other than 1 or 2 become 1, samples that are
    // not finite become 0 and the rest is clamped to -1 .. 1, and a last
    // partial frame is dropped.
    AudioClip(std::string name, int rate, int channels, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> make(std::string name, int rate, int channels,
                                                 std::vector<float> samples) {
        return std::make_shared<const AudioClip>(std::move(name), rate, channels,
                                                 std::move(samples));
    }

    static constexpr int kDefaultRate = 44100;

    const std::string& name() const { return name_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(rate_); }

  private:
    std::string name_;
    int rate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
