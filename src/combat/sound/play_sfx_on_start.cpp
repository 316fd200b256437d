/*
 * Passes the object's own transform along with its position when the sound plays.
 */
#include "combat/sound/play_sfx_on_start.h"

#include "combat/sound/global_audio_player.h"

namespace kravok {

void PlaySFXOnStart::start() {
    GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position(), &transform());
}

}  // namespace kravok
