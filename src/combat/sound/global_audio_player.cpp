/*
 * Keeps one shared reference to the registered AudioPlayer and looks it up afresh on every call,
 * so a replaced or cleared registration takes effect at once. Requests made while none is
 * registered are dropped, not queued.
 */
#include "combat/sound/global_audio_player.h"

#include "platform/core/shared_state.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(GlobalAudioPlayer::audioPlayer) GlobalAudioPlayer::audioPlayer;
static const engine::SharedStateReset globalaudioplayer_shared_state([] {
    GlobalAudioPlayer::audioPlayer.reset();
});

void GlobalAudioPlayer::PlaySFX(std::string_view sfxName) {
    AudioPlayer* player = audioPlayer.get();
    if (!player || sfxName.empty()) return;
    player->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, engine::Vec3 position) {
    AudioPlayer* player = audioPlayer.get();
    if (!player || sfxName.empty()) return;
    player->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, engine::Vec3 position,
                                          engine::Transform* parent) {
    AudioPlayer* player = audioPlayer.get();
    if (!player || sfxName.empty()) return;
    // A null parent gives the same result as the overload without one: the sound sits under the
    // player's root instead of following an object.
    player->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(std::string_view musicName) {
    // The music object that playMusic returns is not passed on, so a caller that needs to hold it
    // must go to the AudioPlayer itself.
    if (AudioPlayer* player = audioPlayer.get()) player->playMusic(musicName);
}

}  // namespace kravok
