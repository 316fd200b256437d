/*
 * Sets up a level scene and holds it still until play is released. awake() reads the chosen
 * fighter and level from game_data, creates their templates and stops time; start_the_game() swaps
 * the panels and lets time run. start() decides about the house ad through a flag shared by the
 * scenes of a run, while the information panel depends on a stored preference and so is remembered
 * between runs.
 */
#include "level/game_starter.h"

#include <string>

#include "ads/advertisements.h"
#include "ads/house/banner_manager.h"
#include "level/shown.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(game_starter::toggle) game_starter::toggle;
static const engine::SharedStateReset game_starter_shared_state([] {
    game_starter::toggle = false;
});

namespace {

// The template getters return references, so their empty result has to be an object that outlives
// the call.
const engine::Template kNoTemplate;

}  // namespace

void game_starter::register_messages(engine::MessageTable& t) {
    t.on("start_the_game", &game_starter::start_the_game);
    t.on("Show_Banner", &game_starter::Show_Banner);
    t.on("Hide_Banner", &game_starter::Hide_Banner);
    t.on("Show_Custom_Interstitial", &game_starter::Show_Custom_Interstitial);
}

// Valid numbers run from 1 to size - 1. With four entries, 3 is the last fighter, and 0 or 4 is
// logged and gives fighter 1.
const engine::Template& game_starter::fighter_template(int fighter) const {
    if (fighter >= 1 && fighter < static_cast<int>(PlayerPrefab.size()))
        return PlayerPrefab[static_cast<std::size_t>(fighter)];
    engine::log_error("no fighter template " + std::to_string(fighter) + "; fighter 1 plays");
    return PlayerPrefab.size() > 1 ? PlayerPrefab[1] : kNoTemplate;
}

const engine::Template& game_starter::level_template(int level) const {
    // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping
    // round. With six entries highest is 5, and level 9 gets levels[5].
    const int highest = static_cast<int>(levels.size()) - 1;
    if (level >= 1 && level <= highest) return levels[static_cast<std::size_t>(level)];
    if (highest < 1) return kNoTemplate;
    engine::log_info("level " + std::to_string(level) + " has no content of its own yet; level " +
                     std::to_string(highest) + "'s is played");
    return levels[static_cast<std::size_t>(highest)];
}

void game_starter::awake() {
    engine::World& w = world();
    game_data& data = game_data::Instance(w);
    const engine::Template& fighter = fighter_template(data.get_ist_character_no());
    if (fighter) w.instantiate(fighter);

    w.time().set_time_scale(0);
    set_shown(level_start_panel, true);

    const engine::Template& level = level_template(data.level_no);
    if (level) w.instantiate(level, engine::Vec3::zero(), engine::Quat::identity());

    w.instantiate("InputManager", engine::Vec3::zero(), engine::Quat::identity());
    ads_obj = w.find_with_tag("ads_obj");
    show_first_level_information();
}

void game_starter::show_first_level_information() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (!prefs.has_key(pref::info)) prefs.set_int(pref::info, 0);
    // Starting another level first leaves the stored 0 alone, so the panel still appears when
    // level 1 is first played.
    if (game_data::Instance(world()).level_no != 1 || prefs.get_int(pref::info) != 0) return;
    set_shown(info, true);
    prefs.set_int(pref::info, 1);
}

void game_starter::start() {
    // The flag begins false: the first start only sets it, the second clears it and shows the ad,
    // the third sets it again.
    if (toggle) {
        toggle = false;
        Show_Custom_Interstitial();
    } else {
        toggle = true;
    }
}

void game_starter::start_the_game() {
    // A repeated message must do nothing, or it would set time running again during a later pause.
    if (once_called) return;
    once_called = true;
    Hide_Banner();
    set_shown(level_start_panel, false);
    set_shown(ingame_panel, true);
    world().time().set_time_scale(1);
}

void game_starter::Show_Banner() {
    BannerManager::Instance(world()).Show_Banner();
}

void game_starter::Hide_Banner() {
    BannerManager::Instance(world()).Hide_Banner();
}

void game_starter::Show_Custom_Interstitial() {
    Advertisements::Instance(world()).ShowCustomInterstitial();
}

}  // namespace kravok
