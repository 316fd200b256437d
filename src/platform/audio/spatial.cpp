#include "platform/audio/spatial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SoundPlacement place_sound(const ListenerPose* listener, Vec3 source, float blend,
                           float min_distance, float max_distance) {
    blend = clamp01(std::isfinite(blend) ? blend : 0.0f);
    if (!listener || blend <= 0) return {};
    Vec3 local = listener->rotation.inverse() * (source - listener->position);
    float distance = local.length();

    float near = std::max(std::isfinite(min_distance) ? min_distance : 1.0f, 1e-3f);
    // A broken maximum is no maximum.
    float far = std::isfinite(max_distance) ? std::max(max_distance, near)
                                            : std::numeric_limits<float>::max();
    float attenuation = near / std::clamp(distance, near, far);

    // The direction in the listener's horizontal plane: +x right, +z ahead.
    // Eased towards "ahead" as the blend falls, so a half-placed sound pans
    // half as far.
    float right = local.x;
    float ahead = local.z;
    float flat = std::sqrt(right * right + ahead * ahead);
    float angle = 0;
    if (flat > 1e-6f) {
        right /= flat;
        ahead /= flat;
        angle = std::atan2(right * blend, ahead * blend + (1 - blend)) * kRadToDeg;
        if (angle < 0) angle += 360;
    }
    return {angle, lerp(1.0f, attenuation, blend)};
}

}  // namespace engine
