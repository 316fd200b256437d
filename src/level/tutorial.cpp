/*
 * Steps through the hint panels by message, each step storing its progress and swapping one panel
 * for the next. Only the first step reads the stored value; the later ones rely on their messages
 * coming in order.
 */
#include "level/tutorial.h"

#include "level/shown.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void tutorial::register_messages(engine::MessageTable& t) {
    t.on("Zoom_tut", &tutorial::Zoom_tut);
    t.on("zoom_move_tut", &tutorial::zoom_move_tut);
    t.on("complete_tut", &tutorial::complete_tut);
}

void tutorial::start() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    if (prefs.get_int(pref::tut) != 0) return;
    set_shown(move_tut_panel, true);
    prefs.set_int(pref::tut, 1);
}

void tutorial::Zoom_tut() {
    set_shown(move_tut_panel, false);
    set_shown(zoom_btn_panel, true);
    engine::PreferencesStore::of(world()).set_int(pref::tut, 2);
}

void tutorial::zoom_move_tut() {
    engine::PreferencesStore::of(world()).set_int(pref::tut, 3);
    set_shown(zoom_btn_panel, false);
    set_shown(shoot_tut_panel, true);
}

void tutorial::complete_tut() {
    engine::PreferencesStore::of(world()).set_int(pref::tut, 5);
    set_shown(shoot_tut_panel, false);
    // Switches off the tutorial's own object; the stored 5 makes start return early in later
    // levels.
    game_object().set_active(false);
}

}  // namespace kravok
