// The first main menu: the title, the coin balance and a play button that
// goes to the level scene through the loading panel.
#include "content/scenes/main_menu_scene.h"

#include "content/ui/house_ads_ui.h"
#include "content/ui/loading_panel.h"
#include "menus/store/show_values.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/icons.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/scene_names.h"

namespace content {

using engine::Color;

void build_main_menu_scene(engine::World& world) {
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>();

    engine::Canvas& canvas = engine::create_canvas(world, "MenuCanvas");
    engine::Transform& root = canvas.transform();

    engine::RectTransform& menu = engine::create_ui_element(world, "main_menu_panel", root);
    menu.stretch();
    engine::Transform& at = menu.transform();
    engine::create_label(world, at, "KRAVOK", {0.5f, 0.5f}, {0, 170}, {900, 160}, 110).bold = true;

    engine::create_image(world, at, "coin_icon", {1, 1}, {-250, -60}, {56, 56},
                         Color::hex(0xf2c230), engine::make_icon(engine::IconGlyph::Coin, 64));
    engine::Text& coins = engine::create_label(world, at, "0", {1, 1}, {-120, -60}, {180, 56}, 36,
                                               engine::TextAnchor::MiddleLeft);
    auto& counter = coins.game_object().add_component<kravok::show_values>();
    counter.type = kravok::value_type::coins;
    counter.text = &coins;

    engine::Button& play = engine::create_button(world, at, "PLAY", {0.5f, 0.5f}, {0, -80},
                                                 {320, 110}, Color::hex(0x3a8a4a), 44);

    // The makers' other games: the rotating tile, the new-games button, the
    // house banner along the bottom, and the house interstitial above all.
    build_native_icon_tile(world, at, {0, 0.5f}, {130, 20});
    build_top_new_games_button(world, at, {0, 0.5f}, {130, -150});
    build_house_banner(world, root);
    build_house_interstitial(world);
    build_release_gate_starter(world);

    engine::GameObject& panel = build_loading_panel(world, root, {&menu.game_object()});
    play.add_on_click([panel = engine::Ref<engine::GameObject>(&panel)] {
        load_through(panel.get(), kravok::scene::level);
    });
}

}  // namespace content
