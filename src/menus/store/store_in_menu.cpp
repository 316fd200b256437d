/*
 * Polls store1 each update instead of being told of its closing, and keeps the last state in
 * was_open_ to notice the change. A missing store1 counts as closed, which also switches the
 * blocker off.
 */
#include "menus/store/store_in_menu.h"

#include "menus/hub/main_menu_1.h"
#include "menus/hub/panel_refs.h"
#include "menus/store/nec_selection.h"
#include "menus/store/store1.h"
#include "platform/core/game_object.h"

namespace kravok {

void store_in_menu::register_messages(engine::MessageTable& t) {
    t.on("start_play", &store_in_menu::start_play);
}

void store_in_menu::start() {
    screen_ = get_component<store1>();
}

void store_in_menu::update() {
    store1* screen = screen_.get();
    const bool open = screen && screen->is_store_selected;
    set_panel_active(blocker, open);
    // True for a single update after the store closes, by either button, so the counters are
    // refreshed once and not every frame.
    if (was_open_ && !open) {
        if (nec_selection* n = items.get()) n->show_val();
    }
    was_open_ = open;
}

void store_in_menu::start_play() {
    nec_selection* n = items.get();
    if (n) n->ok_pressed();
    main_menu_1* m = menu.get();
    if (m && panel_is_up(m->main_menu_panel)) m->play_btn_presssed();
}

}  // namespace kravok
