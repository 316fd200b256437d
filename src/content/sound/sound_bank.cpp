/*
 * Equips a camera with the components that play interface and announcer sounds, and fills the
 * sound fields with clips looked up by name in the world's combat clip bank. The audio source is
 * put in place first, then the switch component and the player.
 */
#include "content/sound/sound_bank.h"

#include "combat/sound/play_fx.h"
#include "content/sound/combat_sounds.h"
#include "menus/audio/music_sound_on_off.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace content {

kravok::play_fx& add_sound_bank(engine::World& world, engine::GameObject& camera) {
    // A source already on the camera is reused; the two components below are added
    // unconditionally, so call this once per camera.
    if (!camera.get_component<engine::AudioSource>()) camera.add_component<engine::AudioSource>();
    // False ties the source to the sound switch instead of the music one.
    camera.add_component<kravok::music_sound_on_off>().isMusic = false;
    auto& bank = camera.add_component<kravok::play_fx>();
    // An unknown name gives nullptr, so a misspelt clip leaves its field empty without an error
    // here.
    auto clip = [&world](const char* name) { return combat_clip(world, name); };
    bank.click = clip("click");
    bank.click_sound = clip("click");
    bank.back_btn = clip("back");
    bank.buy_btn = clip("buy");
    bank.upgrade_btn = clip("upgrade");
    bank.weapon_equip_btn = clip("equip");
    bank.medic_sound = clip("medic");
    bank.request_air_strike = clip("radio_request");
    bank.open_fire = clip("open_fire");
    bank.mission_accomplish = clip("mission_accomplish");
    bank.under_heavy_fire = clip("under_heavy_fire");
    bank.player_killed = {clip("player_killed_a"), clip("player_killed_b")};
    bank.play_sound = clip("play");
    bank.Locked_sound = clip("locked");
    bank.next_Click = clip("next");
    bank.upgrade = clip("upgrade");
    bank.store_buy = clip("store_buy");
    return bank;
}

}  // namespace content
