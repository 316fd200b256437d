// The settings panel: the music and sound switches, the options screen, and back.
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "content/ui/options/options_screen.h"
#include "content/ui/switch_pictures.h"
#include "menus/audio/sprite_switch.h"
#include "menus/hub/header_panel.h"
#include "menus/hub/main_menu_1.h"
#include "options/options_menu.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Ref;

// A switch: its button with the switch's picture, and its name beside it.
engine::Button& audio_switch_row(engine::World& world, engine::Transform& box, const char* name,
                                 float y, bool music) {
    const SwitchPictures pictures = music ? music_switch_pictures() : sound_switch_pictures();
    // The click action is left empty because the caller's action needs the icon, which exists only
    // once the button is built; build_settings_panel adds it with add_on_click.
    engine::Button& b =
        menu::icon_button(world, box, std::string(name) + " Switch", engine::IconGlyph::Music,
                          {0.5f, 0.5f}, {-90, y}, 96, menu::colors::action, {});
    // The switch shows its own picture in place of the builder's icon.
    engine::GameObject& icon = b.transform().children().front()->game_object();
    // The switch goes on the icon, the button's first child, and not on the button.
    // build_settings_panel fetches that same first child to pass to the menu, so the icon has to
    // stay in front.
    auto& look = icon.add_component<kravok::sprite_switch>();
    look.image_1 = pictures.playing;
    look.image_2 = pictures.muted;
    look.isMusic = music;
    // The label is 200 wide around x 70, so its left-aligned text starts at -30. The button, 96
    // wide around -90, ends at -42, which leaves 12 between them.
    engine::create_label(world, box, name, {0.5f, 0.5f}, {70, y}, {200, 60}, 32,
                         engine::TextAnchor::MiddleLeft)
        .bold = true;
    return b;
}

}  // namespace

// Both the menu and the header get the same panel. build_items_panel reads it from the menu, so
// this builder has to run before that one.
void build_settings_panel(MenuScreens& s) {
    menu::Popup settings =
        menu::popup(s.world, s.canvas, "setting_menu_panel", {600, 560}, "SETTINGS");
    s.menu->setting_menu_panel = &settings.root;
    s.header->setting_menu_panel = &settings.root;
    Ref<kravok::main_menu_1> menu_ref = s.menu;
    Ref<kravok::header_panel> header_ref = s.header;

    engine::Button& music = audio_switch_row(s.world, settings.box, "MUSIC", 120, true);
    // The object that carries the sprite_switch, held by Ref so that the callback does not keep a
    // bare pointer to it.
    Ref<engine::GameObject> music_icon(&music.transform().children().front()->game_object());
    music.add_on_click([menu_ref, music_icon] {
        if (kravok::main_menu_1* m = menu_ref.get()) m->music_clicked(music_icon.get());
    });
    menu::focus_first(music);
    engine::Button& sound = audio_switch_row(s.world, settings.box, "SOUND", 10, false);
    Ref<engine::GameObject> sound_icon(&sound.transform().children().front()->game_object());
    sound.add_on_click([menu_ref, sound_icon] {
        if (kravok::main_menu_1* m = menu_ref.get()) m->sound_clicked(sound_icon.get());
    });
    // Volumes, the window and the controls: the options screen, over this panel.
    kravok::options_menu& options = build_options_screen(s.world, s.canvas);
    // The reference is turned into a Ref in the capture, so the press can tell whether the options
    // screen is still there.
    menu::button(s.world, settings.box, "OPTIONS", {0.5f, 0.5f}, {0, -95}, {300, 76},
                 menu::colors::action, [to = Ref<kravok::options_menu>(&options)] {
                     if (kravok::options_menu* o = to.get()) o->open();
                 });
    menu::back_button(menu::button(s.world, settings.box, "BACK", {0.5f, 0}, {0, 60}, {260, 80},
                                   menu::colors::quiet, [menu_ref, header_ref] {
                                       // Two controllers take part in closing: the menu's
                                       // settings_closing runs first, then the header's
                                       // back_of_settings_pressed. Each is looked up separately,
                                       // so if one is gone the other is still called.
                                       if (kravok::main_menu_1* m = menu_ref.get())
                                           m->settings_closing();
                                       if (kravok::header_panel* h = header_ref.get())
                                           h->back_of_settings_pressed();
                                   }));
    // The panel starts closed; it is hidden only after its rows and buttons are built and wired.
    settings.root.set_active(false);
}

}  // namespace content
