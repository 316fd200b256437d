#include "combat/sound/global_audio_player.h"

namespace kravok {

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
    player->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(std::string_view musicName) {
    if (AudioPlayer* player = audioPlayer.get()) player->playMusic(musicName);
}

}  // namespace kravok
