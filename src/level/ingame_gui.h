#pragma once
// IngameGui: the level scene's screen layer, on the object tagged
// "Ingamegui" beside the level controller. It owns every in-level panel —
// the on-screen controls, pause, help, the result panels of a won and a
// lost level, the rate and share prompts, the doubled-coins and share-bonus
// notices and the advertisement panel — and the running clock.
//
// When the level ends ("game_ended") it shows the result: a lost level the
// fail panel; a won level pays its coins (level_coins.h) into
// "total_coins", unlocks the next level and shows the success panel with
// the coins, the time and the enemies, then perhaps asks whether the
// player wants to rate and offers a rate or share prompt (at every second
// chooser call of the run, rate until the rating page was opened, then
// share until the player shared). Restart, home and next leave through
// the loading panel with time running again.
//
// Buttons first send "Click" to the main camera (its sound bank clicks),
// except yes_or_no, share_add_coins and the banner calls.

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace kravok {

class GameManager;

class IngameGui : public engine::Component {
  public:
    // Chooser calls of the run, from 1; survives scene loads.
    static int rate_us_iterator;
    // The last level number; its next button goes to the main menu.
    static constexpr int kLastLevel = 21;

    engine::Ref<engine::GameObject> ingame_panel;
    engine::Ref<engine::GameObject> level_fail_panel;
    engine::Ref<engine::GameObject> level_success_panel;
    engine::Ref<engine::GameObject> loading_panel;
    engine::Ref<engine::GameObject> pause_panel;
    engine::Ref<engine::GameObject> help_panel;
    engine::Ref<engine::GameObject> rate_us_panel;
    engine::Ref<engine::GameObject> share_us_panel;
    engine::Ref<engine::GameObject> want_to_rate;
    engine::Ref<engine::GameObject> doubled_panel;
    engine::Ref<engine::GameObject> share_added_coins;
    engine::Ref<engine::GameObject> adv_panel;
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::Text> game_end_total_coins;
    engine::Ref<engine::Text> game_end_total_time;
    engine::Ref<engine::Text> game_end_enemies_killed;
    engine::Ref<engine::Text> double_coins_text;
    // Seconds taken so far (the clock writes it every frame).
    float time_remain = 0;
    engine::Ref<engine::Text> time_remain_text;
    int total_coins = 0;
    bool game_status = false;
    int level_no = 0;
    engine::Ref<engine::GameObject> ads_obj;
    bool should_show_rate_us = false;
    // The want-to-rate question was asked in this scene.
    bool once = false;
    bool game_ended_bool = false;
    float time_taken_to_com_level = 0;
    engine::Ref<GameManager> game_manager_script;
    int enemies_killed = 0;
    int level_coins = 0;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void start() override;

    // ---- from the level ----
    void game_ended(bool status);
    void make_controls_false();
    void DeactivateInGamePanel();
    void ActivateInGamePanel();
    void update_time_gui();
    void reward_video_add_coins();
    void calculate_scores();

    // ---- buttons ----
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_btn_pressed();
    void game_pause();
    void resume_pressed();
    void open_help_panel();
    void resume_help();
    void yes_or_no(int temp);
    void rate_us_pressed();
    void rate_us_clossed();
    void simple_rate_us();
    void share_game();
    void share_add_coins();
    void simple_share();
    void share_close_btn();
    void ok_pressed_doubled();
    void ok_pressed_share_added_coins();
    void Show_Banner();
    void Hide_Banner();

    // ---- the prompts and the ads ----
    void check_is_heyzap_avail();
    void show_ad_with_date_checker();
    void show_ad_without_date_checker();

  private:
    void click();
    void leave_for(std::string_view scene);
    void open_rating_page();
    void share_the_game();
};

// "mm:ss" of whole minutes and the seconds within the minute, each at
// least two digits.
std::string clock_text(float seconds);

}  // namespace kravok
