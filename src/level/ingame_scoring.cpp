// The in-level screen's coins: a won level's pay, doubling it for a
// watched video, and the share bonus.
#include <string>

#include "level/ingame_gui.h"
#include "level/level_coins.h"
#include "level/shown.h"
#include "level/state/game_manager.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace kravok {

namespace {

void set_label(const engine::Ref<engine::Text>& ref, std::string text) {
    if (engine::Text* t = ref.get()) t->set_text(std::move(text));
}

}  // namespace

void IngameGui::calculate_scores() {
    show_ad_without_date_checker();
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    total_coins = prefs.get_int(pref::total_coins);
    GameManager* manager = game_manager_script.get();
    enemies_killed = manager ? manager->total_enemies : 0;

    const float t = time_remain;
    level_coins += level_coins::time_bonus(t, enemies_killed);

    game_data& data = game_data::Instance(world());
    // The coins and the unlock are one change of progress: both reach the
    // file, or neither.
    prefs.transaction([&] {
        const int u = data.get_level_no();
        if (level_coins::is_first_clear(level_no, u)) {
            level_coins = level_coins::first_clear(level_no);
            data.set_level_no(u + 1);
        }
        total_coins = total_coins + level_coins;
        prefs.set_int(pref::total_coins, total_coins);
    });

    set_shown(ingame_panel, false);
    set_shown(pause_panel, false);
    set_shown(level_success_panel, true);
    set_shown(adv_panel, true);

    set_label(game_end_total_coins, std::to_string(level_coins));
    set_label(game_end_total_time, clock_text(t));
    set_label(game_end_enemies_killed, std::to_string(enemies_killed));
}

void IngameGui::reward_video_add_coins() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    prefs.set_int(pref::total_coins, prefs.get_int(pref::total_coins) + level_coins);
    set_shown(doubled_panel, true);
    level_coins = 2 * level_coins;
    set_label(double_coins_text, std::to_string(level_coins));
    set_label(game_end_total_coins, std::to_string(level_coins));
}

void IngameGui::share_add_coins() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    prefs.set_int(pref::total_coins, prefs.get_int(pref::total_coins) + 100);
    total_coins += 100;
    // The label now shows the whole balance, not the level's coins.
    set_label(game_end_total_coins, std::to_string(total_coins));
}

}  // namespace kravok
