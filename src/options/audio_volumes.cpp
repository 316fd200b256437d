/*
 * Moves volumes between the preferences and the mixer, checking them in both directions. Writing
 * clamps the value, stores it and then goes through apply_stored_volumes, which reads both volumes
 * back, so the mixer is set from what is stored and not from the caller's number.
 */
#include "options/audio_volumes.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

// The fallback of -1 lies outside the range, so an absent key fails too. The kind is checked as
// well, so an integer 1 does not pass as a volume.
bool usable_volume(const engine::PreferencesStore& prefs, std::string_view key) {
    const float v = prefs.get_float(key, -1.0f);
    return prefs.kind(key) == engine::PrefKind::Float && std::isfinite(v) && v >= 0 && v <= 1;
}

float stored_volume(const engine::PreferencesStore& prefs, std::string_view key) {
    return usable_volume(prefs, key) ? prefs.get_float(key) : AudioVolumes::kDefault;
}

float clamped_volume(float v) {
    // std::clamp would hand a NaN straight back, so non-finite input becomes the default first.
    // Otherwise 1.7 is stored as 1 and -0.2 as 0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : AudioVolumes::kDefault;
}

void store_volume(engine::World& world, std::string_view key, float volume) {
    auto* prefs = world.service<engine::PreferencesStore>();
    if (!prefs) return;
    prefs->set_float(key, clamped_volume(volume));
    apply_stored_volumes(world);
}

}  // namespace

AudioVolumes stored_volumes(const engine::PreferencesStore& prefs) {
    return {stored_volume(prefs, pref::music_volume), stored_volume(prefs, pref::sound_volume)};
}

void store_music_volume(engine::World& world, float volume) {
    store_volume(world, pref::music_volume, volume);
}

void store_sound_volume(engine::World& world, float volume) {
    store_volume(world, pref::sound_volume, volume);
}

void apply_stored_volumes(engine::World& world) {
    auto* mixer = world.service<engine::AudioSystem>();
    const auto* prefs = world.service<engine::PreferencesStore>();
    if (!mixer || !prefs) return;
    for (std::string_view key : {pref::music_volume, pref::sound_volume}) {
        // An absent key is the normal state before the player sets a volume, so only a value that
        // is present but unusable is logged.
        if (prefs->has_key(key) && !usable_volume(*prefs, key))
            engine::log_warning("preferences: \"" + std::string(key) +
                                "\" holds no volume between 0 and 1; full volume is used");
    }
    const AudioVolumes v = stored_volumes(*prefs);
    mixer->set_group_volume(engine::kMusicGroup, v.music);
    mixer->set_group_volume("", v.sound);
}

}  // namespace kravok
