#pragma once
// Where a sound is heard from: its direction around the listener and how
// much of its volume the distance leaves.

#include "platform/core/math/quat.h"
#include "platform/core/math/vec.h"

namespace engine {

struct ListenerPose {
    Vec3 position;
    Quat rotation;
};

struct SoundPlacement {
    // Degrees clockwise from straight ahead, seen from above: 0 ahead,
    // 90 right, 180 behind, 270 left (SDL_mixer's convention).
    float angle = 0;
    // 1 at or within the minimum distance, falling as min / distance.
    float attenuation = 1;
};

// `blend` 0 gives (0, 1) whatever the positions; 1 the full placement; in
// between both the direction and the falloff are eased in. Without a
// listener a sound is heard as if it were not placed.
SoundPlacement place_sound(const ListenerPose* listener, Vec3 source, float blend,
                           float min_distance, float max_distance);

}  // namespace engine
