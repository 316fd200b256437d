#pragma once
// main_menu_1: the controller of the scene "main_menu", the hub between
// levels. It switches between the main panel, level selection, fighter
// selection ("Weapon_Selection"), settings and the exit panel, shows the
// coin balance, runs the music and sound switches and the menu's ads.
//
//   main panel --play--> level selection (with the header bar)
//              --a level--> fighter selection --> the level, through the
//                           loading screen
//   main panel --settings--> settings --back--> where it was opened from
//   main panel --exit--> exit panel --> rate (the page opens) or quit
//
// Every button operation sends "Click" to the main camera first or last,
// as its table says; the scene binds buttons to these operations.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace kravok {

class main_menu_1 : public engine::Component {
  public:
    // The mission level selection shows (0-based): the panel opens on the
    // one holding the newest open level, and its open mission tabs choose.
    static int mission_no;

    engine::Ref<engine::Text> coins_text;
    bool isMusicMute = false;
    bool isSoundMute = false;
    // The exit button of the main panel.
    engine::Ref<engine::GameObject> close_btn;
    engine::Ref<engine::GameObject> main_menu_panel;
    engine::Ref<engine::GameObject> level_selection_panel;
    engine::Ref<engine::GameObject> setting_menu_panel;
    engine::Ref<engine::GameObject> Weapon_Selection;
    // The exit panel, which offers the rating page.
    engine::Ref<engine::GameObject> rate_us_panel;
    engine::Ref<engine::GameObject> adv_panel;
    engine::Ref<engine::GameObject> header_panel;
    // The consumables panel.
    engine::Ref<engine::GameObject> nec_panel;
    engine::Ref<engine::GameObject> want_to_rate;
    // Share panels: the scene may show share_panel itself; share_panal1
    // follows a share from the exit panel.
    engine::Ref<engine::GameObject> share_panel;
    engine::Ref<engine::GameObject> share_panal1;
    int total_coins = 0;
    // The level chosen last (after start: the highest unlocked level).
    int level_no = 0;
    engine::Ref<engine::GameObject> ads_obj;
    // Decorations of the main panel, hidden while another panel shows.
    std::vector<engine::Ref<engine::GameObject>> anim;
    // The run's "ads ignore the country" switch (the boot's
    // preloadingscene::ignore_country, set by the scene); unset counts as off.
    const bool* ignore_country = nullptr;

    static void register_messages(engine::MessageTable& t);

    void start() override;

    void play_btn_presssed();
    void setting_btn_pressed();
    // Settings are closing (the header bar's back does the rest): brings
    // back the main panel when they were opened from it, since opening
    // them hid it.
    void settings_closing();
    void exit();
    void show_pop_up();
    // Closes the exit panel and stays in the game.
    void close_exit_panel();
    void yes_or_no(int temp);
    void rate_us_main_menu();
    void more_game_pressed();
    void close_btn_rate_us();
    void close_btn_share_us();
    void close_share_btn();
    void simple_share();
    void share_btn_pressed();
    void level_btn_pressed(int level_no_pressed);
    void back_of_level_selection_pressed();
    void music_clicked(engine::GameObject* button_clicked);
    void sound_clicked(engine::GameObject* sound_btnClicked);
    void nec_open();
    void update_coins();
    void Show_Banner();
    void Hide_Banner();
    void show_ad_with_date_checker(const std::string& ad_is = {});
    void show_ad_without_date_checker(const std::string& ad_is = {});

  private:
    void quit();
    void show_decorations(bool shown);
    bool settings_over_main_ = false;
};

}  // namespace kravok
