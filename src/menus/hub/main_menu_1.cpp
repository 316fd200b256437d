/*
 * Drives the main menu by switching panels on and off, one handler for each button. The forward
 * path runs from the main panel to the level selection, where the pressed level is written to
 * game_data, and on to the fighter selection. Settings can be opened over the main panel, and
 * settings_over_main_ remembers this until they close. Mute switches and the rating answer live in
 * the preferences store, which start() seeds before the handlers use it. Leaving the game goes
 * through the rating panel or the rating question, and both end in quit().
 */
#include "menus/hub/main_menu_1.h"

#include "ads/ad_policy.h"
#include "menus/audio/audio_switches.h"
#include "menus/audio/click.h"
#include "menus/hub/outside_links.h"
#include "menus/hub/panel_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/shared_state.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"
#include "progress/game_data.h"

namespace kravok {

// Shared by every world of the run (see platform/core/shared_state.h).
decltype(main_menu_1::mission_no) main_menu_1::mission_no;
// A static member outlives a single world, so the function that sets it back to 0 is handed over
// here. The object is there for its constructor alone; nothing else refers to it.
static const engine::SharedStateReset main_menu_1_shared_state([] { main_menu_1::mission_no = 0; });
void main_menu_1::register_messages(engine::MessageTable& t) {
    // The message name has three s in a row, like the method; a sender must spell it the same way.
    t.on("play_btn_presssed", &main_menu_1::play_btn_presssed);
    t.on("setting_btn_pressed", &main_menu_1::setting_btn_pressed);
    t.on("settings_closing", &main_menu_1::settings_closing);
    t.on("exit", &main_menu_1::exit);
    t.on("show_pop_up", &main_menu_1::show_pop_up);
    t.on("close_exit_panel", &main_menu_1::close_exit_panel);
    t.on("yes_or_no", &main_menu_1::yes_or_no);
    t.on("rate_us_main_menu", &main_menu_1::rate_us_main_menu);
    t.on("more_game_pressed", &main_menu_1::more_game_pressed);
    t.on("close_btn_rate_us", &main_menu_1::close_btn_rate_us);
    t.on("close_btn_share_us", &main_menu_1::close_btn_share_us);
    t.on("close_share_btn", &main_menu_1::close_share_btn);
    t.on("simple_share", &main_menu_1::simple_share);
    t.on("share_btn_pressed", &main_menu_1::share_btn_pressed);
    t.on("level_btn_pressed", &main_menu_1::level_btn_pressed);
    t.on("back_of_level_selection_pressed", &main_menu_1::back_of_level_selection_pressed);
    t.on("music_clicked", &main_menu_1::music_clicked);
    t.on("sound_clicked", &main_menu_1::sound_clicked);
    t.on("nec_open", &main_menu_1::nec_open);
    t.on("update_coins", &main_menu_1::update_coins);
    t.on("Show_Banner", &main_menu_1::Show_Banner);
    t.on("Hide_Banner", &main_menu_1::Hide_Banner);
}

void main_menu_1::start() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    // -1 means not answered yet, as yes_or_no() stores 1 or 0. Seeding only a missing key keeps an
    // earlier answer.
    if (!prefs.has_key(pref::yes_no_rate_us)) prefs.set_int(pref::yes_no_rate_us, -1);
    isMusicMute = music_muted(prefs);
    if (!prefs.has_key(pref::fb_in_app)) prefs.set_int(pref::fb_in_app, 0);
    if (!prefs.has_key(pref::rate_us_in_app)) prefs.set_int(pref::rate_us_in_app, 0);
    isSoundMute = sound_muted(prefs);
    level_no = game_data::Instance(world()).get_level_no();
    ads_obj = world().find_with_tag("ads_obj");
    // The service is optional; without it the menu starts all the same, and quit() has a second
    // way out.
    if (auto* phone = world().service<engine::PlatformServices>()) {
        phone->keep_screen_awake(true);
        phone->lock_landscape();
    }
    set_panel_active(main_menu_panel, true);
    // This is a snapshot for the first display. update_coins() reads the store again for the label
    // and leaves this field alone.
    total_coins = prefs.get_int(pref::total_coins);
    if (engine::Text* t = coins_text.get()) t->set_text(std::to_string(total_coins));
    set_panel_active(adv_panel, true);
    Show_Banner();
}

void main_menu_1::show_decorations(bool shown) {
    for (const auto& o : anim) set_panel_active(o, shown);
}

// back_of_level_selection_pressed() reverses each of these switches, so a panel added here needs
// its counterpart there.
void main_menu_1::play_btn_presssed() {
    set_panel_active(main_menu_panel, false);
    set_panel_active(adv_panel, false);
    set_panel_active(level_selection_panel, true);
    set_panel_active(header_panel, true);
    show_decorations(false);
    set_panel_active(close_btn, false);
    send_click(world());
}

void main_menu_1::setting_btn_pressed() {
    show_ad_with_date_checker();
    set_panel_active(main_menu_panel, false);
    // Records that the main panel was hidden for the settings. Settings opened from the header bar
    // do not set this, so closing those will not bring the main panel up over a selection screen.
    settings_over_main_ = true;
    set_panel_active(setting_menu_panel, true);
    send_click(world());
    show_decorations(false);
}

void main_menu_1::settings_closing() {
    // The header's back alone would leave an empty screen behind settings
    // that were opened from the main panel, which they hid.
    if (!settings_over_main_) return;
    // Cleared at once, so a second closing message does nothing.
    settings_over_main_ = false;
    set_panel_active(main_menu_panel, true);
    show_decorations(true);
}

// Does not quit yet: it puts up the rating panel, whose close_btn_rate_us() ends the game and
// whose close_exit_panel() returns to the menu.
void main_menu_1::exit() {
    send_click(world());
    show_ad_with_date_checker();
    set_panel_active(rate_us_panel, true);
}

void main_menu_1::show_pop_up() {
    set_panel_active(rate_us_panel, true);
}

void main_menu_1::close_exit_panel() {
    set_panel_active(rate_us_panel, false);
    send_click(world());
}

// 1 stores yes and leads to the rating panel, 0 stores no and quits. Any other number changes
// nothing, so the question stays open.
void main_menu_1::yes_or_no(int temp) {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (temp == 1) {
        set_panel_active(want_to_rate, false);
        prefs.set_int(pref::yes_no_rate_us, 1);
        set_panel_active(rate_us_panel, true);
    } else if (temp == 0) {
        set_panel_active(want_to_rate, false);
        prefs.set_int(pref::yes_no_rate_us, 0);
        quit();
    }
}

void main_menu_1::rate_us_main_menu() {
    // The press is stored before the page is opened and whatever comes of it; it does not say that
    // a rating was given.
    engine::PreferencesStore::of(world()).set_int(pref::rate_us_pressed, 1);
    open_rate_page(world());
    send_click(world());
}

void main_menu_1::more_game_pressed() {
    open_more_games_page(world());
    send_click(world());
}

void main_menu_1::quit() {
    // The platform service does the quitting where there is one; otherwise the world is asked to
    // stop.
    if (auto* phone = world().service<engine::PlatformServices>()) {
        phone->quit();
    } else {
        world().request_quit();
    }
}

// This and the next two handlers do the same: click, then quit. No panel is hidden, as the game is
// ending.
void main_menu_1::close_btn_rate_us() {
    send_click(world());
    quit();
}

void main_menu_1::close_btn_share_us() {
    send_click(world());
    quit();
}

void main_menu_1::close_share_btn() {
    send_click(world());
    quit();
}

void main_menu_1::simple_share() {
    share_the_game(world());
    send_click(world());
}

// Sharing stands first in the condition, so it is tried whether or not the rating panel is up. The
// thank-you panel needs both: a share that returned true and the rating panel still open.
void main_menu_1::share_btn_pressed() {
    // Shared on the way out: thanks, and the way out again.
    if (share_the_game(world()) && panel_is_up(rate_us_panel)) set_panel_active(share_panal1, true);
    send_click(world());
}

void main_menu_1::level_btn_pressed(int level_no_pressed) {
    level_no = level_no_pressed;
    // Written before the fighter selection is switched on, so that code run by its enabling
    // already finds the new level. The header bar stays up, since play_btn_presssed() turned it on
    // for both selection screens.
    game_data::Instance(world()).level_no = level_no_pressed;
    set_panel_active(level_selection_panel, false);
    set_panel_active(Weapon_Selection, true);
    set_panel_active(adv_panel, false);
    send_click(world());
}

void main_menu_1::back_of_level_selection_pressed() {
    set_panel_active(level_selection_panel, false);
    set_panel_active(main_menu_panel, true);
    set_panel_active(close_btn, true);
    set_panel_active(adv_panel, true);
    // The header bar belongs to the selection screens.
    set_panel_active(header_panel, false);
    show_decorations(true);
    send_click(world());
}

void main_menu_1::music_clicked(engine::GameObject* button_clicked) {
    // From the store: the options screen may have switched it meanwhile.
    isMusicMute = !music_muted(engine::PreferencesStore::of(world()));
    // The store must be written before "sprite_swap" goes out, because the button's picture is
    // chosen from the store, not from this flag. With nothing stored the music counts as playing,
    // so the first press writes "yes" and the second "no".
    engine::PreferencesStore::of(world()).set_string(pref::Music, switch_value(isMusicMute));
    send_click(world());
    if (button_clicked) button_clicked->send_message("sprite_swap");
}

void main_menu_1::sound_clicked(engine::GameObject* sound_btnClicked) {
    isSoundMute = !sound_muted(engine::PreferencesStore::of(world()));
    // Same order as for the music: store first, then "sprite_swap2", whose receiver reads the
    // sound switch back.
    engine::PreferencesStore::of(world()).set_string(pref::Sound, switch_value(isSoundMute));
    send_click(world());
    if (sound_btnClicked) sound_btnClicked->send_message("sprite_swap2");
}

void main_menu_1::nec_open() {
    // A panel that is already on is left alone. The message to the fighter selection below is sent
    // in either case, provided that one is up.
    if (engine::GameObject* panel = nec_panel.get(); panel && !panel->active_self())
        panel->set_active(true);
    if (panel_is_up(Weapon_Selection)) Weapon_Selection->send_message("make_character_disable");
}

void main_menu_1::update_coins() {
    if (engine::Text* t = coins_text.get())
        t->set_text(
            std::to_string(engine::PreferencesStore::of(world()).get_int(pref::total_coins)));
}

void main_menu_1::Show_Banner() {
    show_banner(world());
}

void main_menu_1::Hide_Banner() {
    hide_banner(world());
}

void main_menu_1::show_ad_with_date_checker(const std::string& ad_is) {
    // An unset pointer counts as off, and the test before && keeps it from being dereferenced.
    kravok::show_ad_with_date_checker(world(), ignore_country && *ignore_country, ad_is);
}

void main_menu_1::show_ad_without_date_checker(const std::string& ad_is) {
    kravok::show_ad_without_date_checker(world(), ad_is);
}

}  // namespace kravok
