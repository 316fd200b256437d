#pragma once
// One entry of the effects player's sound table: a name, its clips (one is
// picked at random per playback; music uses the first), a volume and a
// minimum time between positional playbacks.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kravok {

struct AudioItem {
    std::string name;
    float volume = 1.0f;
    float MinTimeBetweenCall = 0;
    bool loop = false;
    std::vector<std::shared_ptr<const engine::AudioClip>> clip;
    // Game time of the last positional playback; "never" to begin with, so
    // the first request of a level is not refused for coming too early.
    float lastTimePlayed = -std::numeric_limits<float>::infinity();
};

}  // namespace kravok
