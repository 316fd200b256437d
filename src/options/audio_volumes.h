#pragma once
// The music and sound volumes the player sets on the options screen, as
// they are stored ("music_volume", "sound_volume": floats 0..1) and as the
// mixer applies them: the music to every source in the music group, the
// sound to every other source. The on/off switches ("Music", "Sound") stay
// as they are and mute on top of the volumes.

#include "platform/prefs/preferences_store.h"

namespace engine {
class World;
}

namespace kravok {

struct AudioVolumes {
    // A fresh install plays at full volume, as the game did before it had
    // volumes.
    static constexpr float kDefault = 1.0f;
    float music = kDefault;
    float sound = kDefault;
};

// The stored volumes; a value that is absent, not a float, not a number or
// outside 0..1 reads as the default.
AudioVolumes stored_volumes(const engine::PreferencesStore& prefs);

// Writes one volume (clamped to 0..1) and applies both at once.
void store_music_volume(engine::World& world, float volume);
void store_sound_volume(engine::World& world, float volume);

// Hands the stored volumes to the world's mixer (nothing without one, or
// without a store).
void apply_stored_volumes(engine::World& world);

}  // namespace kravok
