#pragma once
// One entry of the effects player's sound table: a name, its clips (one is
// picked at random per playback; music uses the first), a volume and a
// minimum time between positional playbacks.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/tunables.h"

namespace kravok {

// The numbers of an entry a designer sets. Left out of the file, they are
// what the table's format says: full volume, no wait, no loop.
struct AudioItemTuning {
    float volume = 1.0f;
    float MinTimeBetweenCall = 0;
    bool loop = false;
};

// A wait of minutes between two footsteps is surely a slip (milliseconds
// written as seconds); ten seconds is more than any effect needs.
inline constexpr engine::Field<AudioItemTuning> kAudioItemFields[] = {
    {"volume", &AudioItemTuning::volume, 0, 1},
    {"MinTimeBetweenCall", &AudioItemTuning::MinTimeBetweenCall, 0, 10},
    {"loop", &AudioItemTuning::loop},
};

struct AudioItem : AudioItemTuning {
    std::string name;
    std::vector<std::shared_ptr<const engine::AudioClip>> clip;
    // Game time of the last positional playback; "never" to begin with, so
    // the first request of a level is not refused for coming too early.
    float lastTimePlayed = -std::numeric_limits<float>::infinity();
};

}  // namespace kravok
