#pragma once
// The screens of the main menu, each built under the menu's canvas by its
// own builder and wired to the menu's controllers through MenuScreens.

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace kravok {
class header_panel;
class main_menu_1;
class nec_selection;
class store1;
class weapon_selection;
}  // namespace kravok

namespace content {

struct ShopTuning;

struct MenuScreens {
    engine::World& world;
    engine::Transform& canvas;
    const ShopTuning& shop;
    engine::Ref<kravok::main_menu_1> menu;
    engine::Ref<kravok::header_panel> header;
    engine::Ref<kravok::weapon_selection> fighters;
    engine::Ref<kravok::nec_selection> items;
    engine::Ref<kravok::store1> store;
    engine::Ref<engine::GameObject> loading_panel;
    // The balance in the header bar, which the fighter panel keeps current.
    engine::Ref<engine::Text> header_coins;
};

// Each fills in the menu's (and header's) references to what it builds.
void build_main_panel(MenuScreens& s);   // main panel, advertisement panel
void build_exit_panels(MenuScreens& s);  // exit panel, want-to-rate, share notices
void build_settings_panel(MenuScreens& s);
void build_level_panel(MenuScreens& s);  // level selection with its missions
void build_header_bar(MenuScreens& s);
void build_fighter_panel(MenuScreens& s);  // "Weapon_Selection"
void build_items_panel(MenuScreens& s);    // consumables ("nec") panel
// The store (`s.store`, made first so that the panels can open it) gets its
// look and the layer that covers the canvas while it is drawn: built last.
void build_store_screen(MenuScreens& s);

}  // namespace content
