/*
 * Mends whatever input a clip is given before anyone can read it.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int rate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      rate_(rate >= 1 ? rate : kDefaultRate),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    // Uses the mended channel count, never 0: five stereo samples become 5 - 5 % 2 = 4.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

}  // namespace engine
