// The main menu's store screen: store1 with the shared look, the bare
// store twin, and the layer that keeps the menu's buttons from pointers
// while the store is drawn.
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "content/ui/store_look.h"
#include "menus/hub/main_menu_1.h"
#include "menus/store/nec_selection.h"
#include "menus/store/store.h"
#include "menus/store/store1.h"
#include "menus/store/store_in_menu.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace content {

void build_store_screen(MenuScreens& s) {
    kravok::store1& st = *s.store;
    engine::GameObject& holder = st.game_object();
    holder.add_component<kravok::store>();
    style_store_screen(st, s.shop);

    // Over everything on the canvas while the store is drawn.
    engine::GameObject& blocker = menu::panel(s.world, s.canvas, "store_blocker");
    blocker.add_component<engine::Image>().color = engine::Color::clear();
    blocker.set_active(false);
    auto& link = holder.add_component<kravok::store_in_menu>();
    link.blocker = &blocker;
    link.menu = s.menu;
    link.items = s.items;
}

}  // namespace content
