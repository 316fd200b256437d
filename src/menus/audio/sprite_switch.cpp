/*
 * Picks one of two pictures for a switch button from the stored mute state. The store is read
 * again each frame and no copy is kept, so a change made elsewhere needs no message to show up
 * here.
 */
#include "menus/audio/sprite_switch.h"

#include "menus/audio/audio_switches.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace kravok {

void sprite_switch::register_messages(engine::MessageTable& t) {
    t.on("sprite_swap", &sprite_switch::sprite_swap);
    t.on("sprite_swap2", &sprite_switch::sprite_swap2);
}

void sprite_switch::start() {
    image_com = get_component<engine::Image>();
    const engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    show(isMusic ? music_muted(prefs) : sound_muted(prefs));
}

void sprite_switch::update() {
    const engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    show(isMusic ? music_muted(prefs) : sound_muted(prefs));
}

// Reads the music switch whatever isMusic says; on a sound button the next update() puts that
// button's own state back.
void sprite_switch::sprite_swap() {
    show(music_muted(engine::PreferencesStore::of(world())));
}

void sprite_switch::sprite_swap2() {
    show(sound_muted(engine::PreferencesStore::of(world())));
}

void sprite_switch::show(bool muted) {
    if (engine::Image* image = image_com.get()) image->picture = muted ? image_2 : image_1;
}

}  // namespace kravok
