/*
 * Runs the in-level screen: the clock, the panels, the result of a level and the ways out of it.
 * game_ended() sets game_ended_bool, which stops the clock label and keeps the controls hidden,
 * then shows the fail panel or hands a win to calculate_scores() and the rating prompts. Pause and
 * help work by setting the world's time scale, and the buttons that leave go through the loading
 * panel. start() must have run before a level ends, since it fetches the level number and the
 * GameManager used for the score.
 */
#include "level/ingame_gui.h"

#include <cmath>
#include <cstdio>

#include "ads/ad_policy.h"
#include "ads/house/banner_manager.h"
#include "boot/preloadingscene.h"
#include "level/shown.h"
#include "level/state/game_manager.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(IngameGui::rate_us_iterator) IngameGui::rate_us_iterator;
static const engine::SharedStateReset ingamegui_shared_state([] {
    IngameGui::rate_us_iterator = 1;
});

std::string clock_text(float seconds) {
    // Fractions are dropped and negative times count as 0, so 75.9 gives "01:15". Minutes do not
    // roll over into hours: 3600 gives "60:00".
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// Senders use these strings, so changing one cuts off whoever sends it. calculate_scores() and the
// prompt chooser are not registered and are reached by direct calls.
void IngameGui::register_messages(engine::MessageTable& t) {
    t.on("game_ended", &IngameGui::game_ended);
    t.on("make_controls_false", &IngameGui::make_controls_false);
    t.on("DeactivateInGamePanel", &IngameGui::DeactivateInGamePanel);
    t.on("ActivateInGamePanel", &IngameGui::ActivateInGamePanel);
    t.on("update_time_gui", &IngameGui::update_time_gui);
    t.on("reward_video_add_coins", &IngameGui::reward_video_add_coins);
    t.on("restart_btn_pressed", &IngameGui::restart_btn_pressed);
    t.on("home_btn_pressed", &IngameGui::home_btn_pressed);
    t.on("next_btn_pressed", &IngameGui::next_btn_pressed);
    t.on("game_pause", &IngameGui::game_pause);
    t.on("resume_pressed", &IngameGui::resume_pressed);
    t.on("open_help_panel", &IngameGui::open_help_panel);
    t.on("resume_help", &IngameGui::resume_help);
    t.on("yes_or_no", &IngameGui::yes_or_no);
    t.on("rate_us_pressed", &IngameGui::rate_us_pressed);
    t.on("rate_us_clossed", &IngameGui::rate_us_clossed);
    t.on("simple_rate_us", &IngameGui::simple_rate_us);
    t.on("share_game", &IngameGui::share_game);
    t.on("share_add_coins", &IngameGui::share_add_coins);
    t.on("simple_share", &IngameGui::simple_share);
    t.on("share_close_btn", &IngameGui::share_close_btn);
    t.on("ok_pressed_doubled", &IngameGui::ok_pressed_doubled);
    t.on("ok_pressed_share_added_coins", &IngameGui::ok_pressed_share_added_coins);
    t.on("Show_Banner", &IngameGui::Show_Banner);
    t.on("Hide_Banner", &IngameGui::Hide_Banner);
}

void IngameGui::awake() {
    game_ended_bool = false;
    time_remain = 0;
    time_taken_to_com_level = 0;
}

void IngameGui::start() {
    if (engine::GameObject* gui = world().find_with_tag("Ingamegui"))
        game_manager_script = gui->get_component<GameManager>();
    // A copy for this scene: next_btn_pressed() raises it and writes it back to game_data.
    level_no = game_data::Instance(world()).level_no;
    game_ended_bool = false;
    total_coins = engine::PreferencesStore::of(world()).get_int(pref::total_coins);
    ads_obj = world().find_with_tag("ads_obj");
}

void IngameGui::click() {
    if (engine::GameObject* camera = world().find_with_tag("MainCamera"))
        camera->send_message("Click");
}

// ---- the outcome ----

void IngameGui::game_ended(bool status) {
    // Set before anything else, so that update_time_gui() leaves the final time on the label.
    game_ended_bool = true;
    game_status = status;
    if (!status) {
        // A win asks for its ad inside calculate_scores(), so either outcome asks once.
        show_ad_without_date_checker();
        // The dead fighter's controls would show through the fail panel.
        set_shown(ingame_panel, false);
        set_shown(controls, false);
        set_shown(level_fail_panel, true);
        return;
    }
    calculate_scores();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    // -1 stands for a question not yet answered; yes_or_no() replaces it with 1 or 0, after which
    // it is not asked again.
    if (level_no == 2 && !once && prefs.get_int(pref::yes_no_rate_us) == -1) {
        set_shown(want_to_rate, true);
        // This call moves the chooser's count on while the question is up. If the count was 1 it
        // becomes 2, which offers nothing; a yes then makes it 3, and the rate panel opens.
        check_is_heyzap_avail();
        once = true;
    }
    // After an earlier yes, each won level gives the chooser a turn, whatever the level number.
    if (prefs.get_int(pref::yes_no_rate_us) == 1) check_is_heyzap_avail();
}

void IngameGui::make_controls_false() {
    set_shown(controls, false);
    click();
}

void IngameGui::DeactivateInGamePanel() {
    set_shown(ingame_panel, false);
}

void IngameGui::ActivateInGamePanel() {
    // A blow that lands after the end must not bring the controls back
    // over the result.
    if (game_ended_bool) return;
    set_shown(ingame_panel, true);
}

void IngameGui::update_time_gui() {
    if (game_ended_bool) return;
    if (engine::Text* label = time_remain_text.get()) {
        std::string text = clock_text(time_remain);
        // Labels re-render on change; the clock changes once a second.
        if (label->text() != text) label->set_text(std::move(text));
    }
    time_taken_to_com_level = time_remain;
}

// ---- leaving the level ----

void IngameGui::leave_for(std::string_view scene) {
    // Without a loading panel the scene cannot be left: the call logs an error and the level
    // stays.
    engine::GameObject* panel = loading_panel.get();
    if (!panel) {
        engine::log_error("no loading panel on the in-level screen to load \"" +
                          std::string(scene) + "\"");
        return;
    }
    panel->set_active(true);
    panel->send_message("start_loading", std::string(scene), engine::Receiver::Required);
}

void IngameGui::restart_btn_pressed() {
    click();
    if (engine::GameObject* panel = loading_panel.get()) {
        panel->set_active(true);
        // Unlike leave_for(), this names no scene to the panel.
        panel->send_message("start_loading_loaded", {}, engine::Receiver::Required);
    }
    // The button may be pressed while the level is paused at time scale 0, so time is set running
    // again.
    world().time().set_time_scale(1);
}

void IngameGui::home_btn_pressed() {
    click();
    leave_for(scene::main_menu);
    world().time().set_time_scale(1);
}

void IngameGui::next_btn_pressed() {
    click();
    level_no = level_no + 1;
    // After level 21 the number is 22 and the main menu opens, with game_data still at 21.
    if (level_no == kLastLevel + 1) {
        leave_for(scene::main_menu);
        return;
    }
    // Stored before loading begins, because game_starter reads this number when the next level
    // scene comes up.
    game_data::Instance(world()).level_no = level_no;
    leave_for(scene::level);
}

// ---- pause and help ----

void IngameGui::game_pause() {
    click();
    Show_Banner();
    show_ad_without_date_checker();
    // Time stands still until resume_pressed(), restart or home sets the scale back to 1.
    world().time().set_time_scale(0);
    set_shown(pause_panel, true);
    set_shown(adv_panel, true);
}

void IngameGui::resume_pressed() {
    click();
    Hide_Banner();
    world().time().set_time_scale(1);
    set_shown(pause_panel, false);
    set_shown(adv_panel, false);
}

void IngameGui::open_help_panel() {
    click();
    world().time().set_time_scale(0);
    set_shown(help_panel, true);
}

void IngameGui::resume_help() {
    click();
    set_shown(help_panel, false);
    // The scale is set outright, not counted or restored: closing help starts time even if the
    // pause panel is still up.
    world().time().set_time_scale(1);
}

void IngameGui::ok_pressed_doubled() {
    click();
    set_shown(doubled_panel, false);
}

// Closes the notice that share_game() opens once the bonus has been added.
void IngameGui::ok_pressed_share_added_coins() {
    click();
    set_shown(share_us_panel, false);
    set_shown(share_added_coins, false);
}

// ---- banners and interstitials ----

void IngameGui::Show_Banner() {
    BannerManager::Instance(world()).Show_Banner();
}

void IngameGui::Hide_Banner() {
    BannerManager::Instance(world()).Hide_Banner();
}

void IngameGui::show_ad_with_date_checker() {
    // The namespace is needed: the bare name would find this method, which takes no arguments, and
    // hide the free function.
    kravok::show_ad_with_date_checker(world(), preloadingscene::ignore_country);
}

void IngameGui::show_ad_without_date_checker() {
    kravok::show_ad_without_date_checker(world());
}

}  // namespace kravok
