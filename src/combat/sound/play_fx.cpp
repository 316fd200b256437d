/*
 * Turns named messages into one-shot sounds on a single audio source. The message table maps each
 * name to a small method, which picks a clip, a volume scale and whether the mute flag applies,
 * and leaves the rest to play(). The source is set up in awake(), and until then play() has
 * nothing to sound on.
 */
#include "combat/sound/play_fx.h"

#include "menus/audio/game_manager_1.h"

namespace kravok {

// Senders reach these methods by the string alone, so a changed string cuts them off without a
// compile error, while a method can be renamed freely.
void play_fx::register_messages(engine::MessageTable& t) {
    t.on("play_back_sound", &play_fx::play_back_sound);
    t.on("play_buy_sound", &play_fx::play_buy_sound);
    t.on("play_upgrade_sound", &play_fx::play_upgrade_sound);
    t.on("play_equip_sound", &play_fx::play_equip_sound);
    t.on("play_medic_sound", &play_fx::play_medic_sound);
    t.on("play_btn_pressed", &play_fx::play_btn_pressed);
    t.on("play_request_air_strike", &play_fx::play_request_air_strike);
    t.on("play_open_fire_sound", &play_fx::play_open_fire_sound);
    t.on("play_mission_accomplish_sound", &play_fx::play_mission_accomplish_sound);
    t.on("play_under_heavy_fire", &play_fx::play_under_heavy_fire);
    t.on("play_player_killed_sound", &play_fx::play_player_killed_sound);
    t.on("play_click_sound", &play_fx::play_click_sound);
    t.on("Click", &play_fx::Click);
    t.on("Locked", &play_fx::Locked);
    t.on("next_Click_btn", &play_fx::next_Click_btn);
    t.on("nupgrade_btn", &play_fx::nupgrade_btn);
    t.on("store_buy_sound", &play_fx::store_buy_sound);
}

void play_fx::awake() {
    engine::AudioSource* own = get_component<engine::AudioSource>();
    // An AudioSource already on the object is reused, which keeps its settings; one is added only
    // when none exists.
    if (!own) own = &game_object().add_component<engine::AudioSource>();
    source = own;
}

void play_fx::play(const Clip& clip, float volume_scale, bool gated) {
    // Only gated sounds obey isSoundMute, which is read at the moment of playing: setting it later
    // does not stop a sound already started here.
    if (gated && GameManager1::isSoundMute) return;
    engine::AudioSource* own = source.get();
    // A clip that was not assigned is skipped silently, so a sound may be left unset.
    if (own && clip) own->play_one_shot(clip, volume_scale);
}

void play_fx::play_back_sound() {
    play(back_btn, 0.8f, true);
}
void play_fx::play_buy_sound() {
    play(buy_btn, 0.8f, true);
}
void play_fx::play_upgrade_sound() {
    play(upgrade_btn, 0.8f, true);
}
void play_fx::play_equip_sound() {
    play(weapon_equip_btn, 0.8f, true);
}
void play_fx::play_medic_sound() {
    play(medic_sound, 0.3f, true);
}
void play_fx::play_btn_pressed() {
    play(play_sound, 0.3f, true);
}
void play_fx::play_request_air_strike() {
    play(request_air_strike, 1.0f, true);
}
void play_fx::play_open_fire_sound() {
    play(open_fire, 1.0f, true);
}
void play_fx::play_mission_accomplish_sound() {
    play(mission_accomplish, 1.0f, true);
}
void play_fx::play_under_heavy_fire() {
    play(under_heavy_fire, 1.0f, true);
}

void play_fx::play_player_killed_sound() {
    // Must come before the draw, since an empty list has no valid index. With three clips the draw
    // gives 0, 1 or 2, the upper bound being excluded.
    if (player_killed.empty()) return;
    const int i = world().random().range(0, static_cast<int>(player_killed.size()));
    play(player_killed[static_cast<std::size_t>(i)], 1.0f, true);
}

// Plays the same clip as Click() but neither checks nor records the frame, so it can sound in
// addition to a Click() of that frame.
void play_fx::play_click_sound() {
    play(click_sound, 1.0f, false);
}
void play_fx::Click() {
    // A button's press asks for the click, and so may the work it runs: one
    // is heard.
    const std::uint64_t frame = world().time().frame_index();
    // If two requests arrive in frame 120, the first stores 120 and plays, the second returns
    // here; a request in frame 121 plays again.
    if (frame == last_click_frame_) return;
    last_click_frame_ = frame;
    play(click_sound, 1.0f, false);
}
void play_fx::Locked() {
    play(Locked_sound, 1.0f, false);
}
void play_fx::next_Click_btn() {
    play(next_Click, 1.0f, false);
}
// Uses the clip upgrade and ignores the mute flag, unlike play_upgrade_sound(), which plays
// upgrade_btn at 0.8 and obeys it.
void play_fx::nupgrade_btn() {
    play(upgrade, 1.0f, false);
}
void play_fx::store_buy_sound() {
    play(store_buy, 1.0f, false);
}

}  // namespace kravok
