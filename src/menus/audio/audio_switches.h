#pragma once
// The music and sound switches as they are stored: "Music" and "Sound" hold
// "yes" while muted; "no" or no value at all means playing.

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

inline constexpr std::string_view kSwitchMuted = "yes";
inline constexpr std::string_view kSwitchPlaying = "no";

inline bool music_muted(const engine::PreferencesStore& prefs) {
    return prefs.get_string(pref::Music, kSwitchPlaying) == kSwitchMuted;
}
inline bool sound_muted(const engine::PreferencesStore& prefs) {
    return prefs.get_string(pref::Sound, kSwitchPlaying) == kSwitchMuted;
}
inline std::string_view switch_value(bool muted) {
    return muted ? kSwitchMuted : kSwitchPlaying;
}

}  // namespace kravok
