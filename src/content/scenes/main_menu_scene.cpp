/*
 * Builds the menu scene in one pass: camera, music and service objects first, then one canvas
 * whose screens are all built from a shared MenuScreens record. The record starts with what
 * already exists (world, canvas, shop tuning, menu, header, store) and has empty slots that are
 * filled as the panels are built. Order therefore matters twice: it decides which screen lies on
 * top, and the wiring at the end reads pointers that the panel builders must have set.
 */
#include "content/scenes/main_menu_scene.h"

#include "ads/promo/links.h"
#include "ads/share.h"
#include "boot/preloadingscene.h"
#include "content/scenes/fighter_stage.h"
#include "content/sound/menu_music.h"
#include "content/sound/sound_bank.h"
#include "content/tuning/shop_tuning.h"
#include "content/ui/house_ads_ui.h"
#include "content/ui/loading_panel.h"
#include "content/ui/menu/menu_keys.h"
#include "content/ui/menu/menu_screens.h"
#include "menus/audio/game_manager_1.h"
#include "menus/audio/music_sound_on_off.h"
#include "menus/fighters/weapon_selection.h"
#include "menus/hub/header_panel.h"
#include "menus/hub/main_menu_1.h"
#include "menus/hub/main_menu_canvas.h"
#include "menus/store/nec_selection.h"
#include "menus/store/store1.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

void add_menu_camera(engine::World& world) {
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, kStageCameraHeight, kStageCameraDistance});
    // Position and target share x = 0, so the camera looks straight along the z axis and only its
    // height gives it a tilt.
    cam.transform().look_at({0, 1.1f, 0});
    auto& camera = cam.add_component<engine::Camera>();
    camera.field_of_view = 45;
    camera.sky_top = engine::Color::hex(0x1b2838);
    camera.sky_horizon = engine::Color::hex(0x5b6f86);
    // The listener and the click bank sit on the camera's object, so they come and go with it.
    cam.add_component<engine::AudioListener>();
    add_sound_bank(world, cam);
}

void add_menu_music(engine::World& world) {
    engine::GameObject& o = world.create_object("menu_music");
    auto& source = o.add_component<engine::AudioSource>();
    source.clip = menu_music(world);
    source.loop = true;
    source.volume = 0.6f;
    source.play_on_awake = true;
    // isMusic puts this source under the music switch, as the level scene does with its own track.
    o.add_component<kravok::music_sound_on_off>().isMusic = true;
}

}  // namespace

void build_main_menu_scene(engine::World& world) {
    add_menu_camera(world);
    add_menu_music(world);
    world.create_object("GameManager1").add_component<kravok::GameManager1>();
    // The pages the rate and more-games buttons open, and sharing.
    world.create_object("links").add_component<kravok::links>();
    world.create_object("Share").add_component<kravok::Share>();
    build_release_gate_starter(world);

    engine::Canvas& canvas = engine::create_canvas(world, "main_menu_canvas");
    // The full-screen panels' keys; each popup has its own.
    auto& keys = canvas.game_object().add_component<menu::canvas_keys>();
    // The navigator goes on the same object as the keys that point to it, so both end together
    // when the canvas is destroyed.
    keys.navigator = &canvas.game_object().add_component<engine::ButtonNavigator>();
    auto& shortcut = canvas.game_object().add_component<kravok::main_menu_canvas>();

    engine::GameObject& controller = world.create_object("main_menu");
    auto& menu = controller.add_component<kravok::main_menu_1>();
    auto& header = controller.add_component<kravok::header_panel>();
    // Menu and header both get the address of the preloading scene's ignore_country, so neither
    // keeps a copy that could differ from the other's.
    menu.ignore_country = &kravok::preloadingscene::ignore_country;
    header.ignore_country = &kravok::preloadingscene::ignore_country;
    const auto shop = load_shop_tuning(world);
    auto& store = world.create_object("store").add_component<kravok::store1>();
    MenuScreens screens{world, canvas.transform(), *shop, &menu, &header, {}, {}, &store, {}, {}};

    // Back to front: later screens cover earlier ones.
    build_main_panel(screens);
    build_level_panel(screens);
    build_header_bar(screens);
    build_fighter_panel(screens);
    build_settings_panel(screens);
    build_items_panel(screens);
    build_exit_panels(screens);
    // The house banner along the bottom and the house interstitial above all.
    build_house_banner(world, canvas.transform());
    build_house_interstitial(world);
    engine::GameObject& loading = build_loading_panel(world, canvas.transform(), {});
    // The fighters slot was empty when the record was made and is dereferenced here, so this has
    // to stay after the panel builders.
    screens.fighters->loading_panel = &loading;
    screens.loading_panel = &loading;
    build_store_screen(screens);

    FighterStage stage = build_fighter_stage(world, screens.fighters);
    menu.anim = stage.decorations;
    // The shortcut component takes copies of the menu's panel pointers, so they are read only once
    // the builders have run; copied where the component is created, they would miss the panels.
    shortcut.main_menu_panel = menu.main_menu_panel;
    shortcut.level_selection_panel = menu.level_selection_panel;
}

}  // namespace content
