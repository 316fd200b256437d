#include "menus/audio/music_sound_on_off.h"

#include "menus/audio/audio_switches.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kravok {

void music_sound_on_off::register_messages(engine::MessageTable& t) {
    t.on("stop_ingame_play_vic", &music_sound_on_off::stop_ingame_play_vic);
}

engine::AudioSource* music_sound_on_off::source() {
    if (!source_) source_ = get_component<engine::AudioSource>();
    return source_.get();
}

void music_sound_on_off::apply() {
    engine::AudioSource* source = this->source();
    // Without a store (a bare test of the fight) nothing is switched off.
    const auto* prefs = world().service<engine::PreferencesStore>();
    if (!source || !prefs) return;
    source->mute = isMusic ? music_muted(*prefs) : sound_muted(*prefs);
    // The music volume of the options applies to music, the sound volume
    // to the rest (options/audio_volumes).
    source->output_group = isMusic ? engine::kMusicGroup : "";
}

void music_sound_on_off::stop_ingame_play_vic() {
    if (!isMusic) return;
    if (engine::AudioSource* s = source(); s && victory_sound) s->play_one_shot(victory_sound);
}

}  // namespace kravok
