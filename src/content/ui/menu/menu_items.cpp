// The consumables ("nec") panel: the medic packs and air strikes owned,
// the way into the store, and the coins-received notice.
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "menus/hub/main_menu_1.h"
#include "menus/store/nec_selection.h"
#include "menus/store/show_values.h"
#include "menus/store/store1.h"
#include "platform/core/engine.h"
#include "platform/render/icons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Ref;

// Builds one column of the panel around x: the icon at y 60, the name at -10 and the count at -50.
// The two calls below use x -150 and 150, so the columns stand evenly on either side of the box's
// middle.
void item_counter(engine::World& world, engine::Transform& box, engine::IconGlyph glyph,
                  const char* name, kravok::value_type type, float x) {
    engine::create_image(world, box, "icon", {0.5f, 0.5f}, {x, 60}, {90, 90}, menu::colors::gold,
                         engine::make_icon(glyph, 64));
    engine::create_label(world, box, name, {0.5f, 0.5f}, {x, -10}, {220, 34}, 22);
    engine::Text& count =
        engine::create_label(world, box, "0", {0.5f, 0.5f}, {x, -50}, {220, 44}, 36);
    count.bold = true;
    // The component sits on the count label itself and is given both the kind of value and the
    // Text to write to. The "0" above is only the starting text.
    auto& shown = count.game_object().add_component<kravok::show_values>();
    shown.type = type;
    shown.text = &count;
}

}  // namespace

void build_items_panel(MenuScreens& s) {
    menu::Popup items = menu::popup(s.world, s.canvas, "nec_panel", {640, 440}, "YOUR ITEMS");
    s.menu->nec_panel = &items.root;
    auto& nec = items.root.add_component<kravok::nec_selection>();
    s.items = &nec;
    // These four panels are read from the menu once, here, so build_settings_panel,
    // build_main_panel and the builder of the fighter panel have to run first. A panel built later
    // would not reach nec_selection through these lines.
    nec.settings_panel = s.menu->setting_menu_panel;
    nec.weapon_selection_panel = s.menu->Weapon_Selection;
    nec.adv_panel = s.menu->adv_panel;
    nec.main_menu_panel = s.menu->main_menu_panel;
    nec.canvas = &s.canvas.game_object();

    item_counter(s.world, items.box, engine::IconGlyph::Medic, "MEDIC PACKS",
                 kravok::value_type::medic, -150);
    item_counter(s.world, items.box, engine::IconGlyph::Star, "AIR STRIKES",
                 kravok::value_type::airstrike, 150);

    Ref<kravok::store1> store = s.store;
    menu::focus_first(menu::button(s.world, items.box, "STORE", {0.5f, 0.5f}, {-130, -150},
                                   {230, 80}, menu::colors::play, [store] {
                                       if (kravok::store1* st = store.get()) st->open_store();
                                   }));
    // Shared by both OK buttons. Each press looks the component up again, so a press after it is
    // gone does nothing.
    Ref<kravok::nec_selection> ref(&nec);
    menu::back_button(menu::button(s.world, items.box, "OK", {0.5f, 0.5f}, {130, -150}, {230, 80},
                                   menu::colors::quiet, [ref] {
                                       if (kravok::nec_selection* n = ref.get()) n->ok_pressed();
                                   }));

    // The notice is built inside the items box, so it belongs to this panel and not to the canvas.
    menu::Popup received =
        menu::popup(s.world, items.box, "recieved_coins", {520, 300}, "COINS RECEIVED");
    menu::back_button(menu::button(s.world, received.box, "OK", {0.5f, 0.5f}, {0, -80}, {220, 80},
                                   menu::colors::play, [ref] {
                                       if (kravok::nec_selection* n = ref.get())
                                           n->recived_btn_ok();
                                   }));
    // Switched off on its own account, not just with its parent; otherwise opening the items panel
    // would show the notice as well.
    received.root.set_active(false);
    nec.recieved_coins = &received.root;
    items.root.set_active(false);
}

}  // namespace content
