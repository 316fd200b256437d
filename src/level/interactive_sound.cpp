/*
 * Plays the aircraft clip once when the message arrives; a source set beforehand is kept, and
 * without a source or clip nothing sounds.
 */
#include "level/interactive_sound.h"

namespace kravok {

void interactive_sound::register_messages(engine::MessageTable& t) {
    t.on("play_request_air_support", &interactive_sound::play_request_air_support);
}

void interactive_sound::awake() {
    if (!source) source = get_component<engine::AudioSource>();
}

void interactive_sound::play_request_air_support() {
    if (engine::AudioSource* s = source.get(); s && air_support) s->play_one_shot(air_support);
}

}  // namespace kravok
