/*
 * Copies both stored mute switches into static flags once, as the component wakes.
 */
#include "menus/audio/game_manager_1.h"

#include "menus/audio/audio_switches.h"

namespace kravok {

void GameManager1::awake() {
    const engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    isMusicMute = music_muted(prefs);
    isSoundMute = sound_muted(prefs);
}

}  // namespace kravok
