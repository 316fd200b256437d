#pragma once
// Every key of the preferences store, named once. Code reads and writes
// the store only through these names, so a key is never spelled twice.
//
// Each entry says its kind and its first-run value and who writes that:
// "boot" is the boot scene's first-run pass (preloadingscene), which writes
// a value only when its key is absent. A dash means nothing writes one, so
// readers get 0 or "".

#include <string>
#include <string_view>

namespace kravok::pref {

// ---- progress ----
// int. Highest level number the player may start. 1 on first read
// (game_data::get_level_no).
inline constexpr std::string_view levels_unlocked = "levels_unlocked";
// int. Selected fighter number. 1 on first read (game_data::get_ist_character_no).
inline constexpr std::string_view character_sel_1 = "character_sel_1";
// int. Coin balance. Boot: 10 (release), 999999 or 20 (development);
// 0 if still absent when the store screens are made.
inline constexpr std::string_view total_coins = "total_coins";
// int. Air strikes owned. Boot: 2; 1 if absent when the store is made.
inline constexpr std::string_view air_strike_count = "air_strike_count";
// int. Medic packs owned. Boot: 3; 1 if absent when the store is made.
inline constexpr std::string_view medic_pack_count = "medic_pack_count";
// int. Air strikes and medic packs used in levels so far, written with the
// count they came out of. -
inline constexpr std::string_view air_strikes_used = "air_strikes_used";
inline constexpr std::string_view medic_packs_used = "medic_packs_used";
// int. Grenades owned. Boot: 2. Not read.
inline constexpr std::string_view grenade_count = "grenade_count";
// int. Selected armour, -1 for none (the store writes -1 when absent).
inline constexpr std::string_view armour_selected = "armour_selected";
// int. Equipped armour (the store writes 0 when absent). Not read.
inline constexpr std::string_view armour_equipped = "armour_equipped";
// int, 0/1. First-level information panel already shown (the level
// starter writes 0 when absent).
inline constexpr std::string_view info = "info";
// int. Tutorial progress: 0 not started, 1 movement, 2 zoom, 3 shooting,
// 5 finished; anything but 0 skips it. Boot: 0.
inline constexpr std::string_view tut = "tut";

// int, 0/1: fighter n bought (1 for n = 1, else 0, written by the fighter
// entry's lock view). "weapons_unlocked_" + n.
inline std::string weapons_unlocked(int n) {
    return "weapons_unlocked_" + std::to_string(n);
}
// int: upgrade level of attribute `name` of fighter n. "weapon_" + n + "_" + name.
inline std::string weapon_attribute(int n, std::string_view name) {
    return "weapon_" + std::to_string(n) + "_" + std::string(name);
}
// int: the clip-size pip row of fighter n, same family. "weapon_" + n + "_clipsize".
inline std::string weapon_clipsize(int n) {
    return weapon_attribute(n, "clipsize");
}

// ---- settings and prompts ----
// string "yes"/"no": "yes" means music muted. -
inline constexpr std::string_view Music = "Music";
// string "yes"/"no": "yes" means sound effects muted. -
inline constexpr std::string_view Sound = "Sound";
// int. Want-to-rate answer: -1 not asked, 1 yes, 0 no. Boot: 1 or -1
// (preloadingscene::can_show_direct_rate_us); the main menu writes -1 when absent.
inline constexpr std::string_view yes_no_rate_us = "yes_no_rate_us";
// int, 0/1. The rating page was opened from a prompt or the menu. Boot: 0.
inline constexpr std::string_view rate_us_pressed = "rate_us_pressed";
// int, 0/1. The player shared from the in-level share prompt. -
inline constexpr std::string_view share_us_propmt = "share_us_propmt";
// int. The main menu writes 0 when absent. Not read.
inline constexpr std::string_view fb_in_app = "fb_in_app";
// int. The main menu writes 0 when absent. Not read.
inline constexpr std::string_view rate_us_in_app = "rate_us_in_app";
// float 0..1. The music and sound volumes of the options screen, beside
// the switches above; 1 when absent, a stored value out of range or not a
// float reads as 1 (options/audio_volumes). The boot's "sound_value" and
// "music_value" below are not them: every install holds 0.5 there, which
// would halve the sound of players who never opened the options.
inline constexpr std::string_view music_volume = "music_volume";
inline constexpr std::string_view sound_volume = "sound_volume";
// int 0/1, ints. The window as the options screen last set it, restored
// at the next windowed start (a --window flag wins): fullscreen (0 when
// absent), the window's size when not fullscreen (1280x720 when absent),
// vsync where a GPU draws (1 when absent). Values out of range read as
// those defaults (options/display_settings).
inline constexpr std::string_view fullscreen = "fullscreen";
inline constexpr std::string_view window_width = "window_width";
inline constexpr std::string_view window_height = "window_height";
inline constexpr std::string_view vsync = "vsync";
// The controls as the options screen set them, one entry per action id
// ("left", "punch", "air_strike", ...; combat/input/control_bindings): the
// key by its name ("z", "space") under "key_" + id, the pad button by its
// number under "pad_" + id. Absent: the action's default. A value that is
// no bindable key or button reads as the action's default, two actions on
// one as the defaults of that device.
inline std::string key_binding(std::string_view action) {
    return "key_" + std::string(action);
}
inline std::string pad_binding(std::string_view action) {
    return "pad_" + std::string(action);
}
// float. Boot: 0.5. Not read.
inline constexpr std::string_view sen_value = "sen_value";
// float. Boot: 0.5. Not read.
inline constexpr std::string_view sound_value = "sound_value";
// float. Boot: 0.5. Not read.
inline constexpr std::string_view music_value = "music_value";
// float. Boot: 6.0. Not read (the boot's fake progress has its own duration).
inline constexpr std::string_view fake_loading_time_factor = "fake_loading_time_factor";
// float. Boot: 60.0. Not read.
inline constexpr std::string_view level_end_total_fps = "level_end_total_fps";

// ---- ads, consent and cross-promotion ----
// string. The player's country from the country lookup ("Pakistan" when
// the lookup fails). Boot: "".
inline constexpr std::string_view which_country = "which_country";
// int, 0/1. The release date has been reached once (the release gate
// writes 0 when absent).
inline constexpr std::string_view dev_rel = "dev_rel";
// int: 0 unset, 1 accept, 2 deny. Ad-personalisation consent (GDPR); the
// boot records accept at every start.
inline constexpr std::string_view UserConsent = "UserConsent";
// int: 0 unset, 1 accept, 2 deny. Consent under CCPA. -
inline constexpr std::string_view CcpaConsent = "CcpaConsent";
// int. Boot: -1. Not read.
inline constexpr std::string_view consent = "consent";

// ---- analytics counters ----
// int. Next level number whose first start is reported. Boot: 1.
inline constexpr std::string_view level_start_count = "level_start_count";
// int: number for the next reported failure of level n (failures so far
// + 1). Boot: 1 for n = 1 ... 5. "level_no_" + n + "_fail_count".
inline std::string level_fail_count(int n) {
    return "level_no_" + std::to_string(n) + "_fail_count";
}
// int. Number for the next reported interstitial of each network, the
// house ads and rewarded videos. Boot: 1 each.
inline constexpr std::string_view Admob_ad_count = "Admob_ad_count";
inline constexpr std::string_view Vanta_ad_count = "Vanta_ad_count";
inline constexpr std::string_view Home_ad_count = "Home_ad_count";
inline constexpr std::string_view Reward_ad_count = "Reward_ad_count";

}  // namespace kravok::pref
