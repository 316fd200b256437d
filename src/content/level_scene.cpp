// The level scene "1", plain for now: a ground under a camera, the number
// of the chosen level, the coin balance, and buttons back to the menu and
// to restart, both through the loading panel.
#include <string>

#include "content/progress_content.h"
#include "menus/show_values.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/game_data.h"
#include "progress/scene_names.h"

namespace content {
namespace {

using engine::Color;

// Shows the level the player chose (game_data carries it across scenes).
class level_title : public engine::Component {
  public:
    // Set by build_level_scene only after add_component has returned, so it is still empty while
    // the component is being constructed. start() does nothing if it is empty by then.
    engine::Ref<engine::Text> label;
    void start() override {
        if (engine::Text* t = label.get()) {
            // Replaces the placeholder "Level" given to the label; a level_no of 3 reads "Level
            // 3". The number is read once, so a later change to it does not reach the title.
            t->set_text("Level " + std::to_string(kravok::game_data::Instance(world()).level_no));
        }
    }
};

// The camera stands 9.5 back and looks from height 2.6 to 1.1, which tilts it down by about 9
// degrees.
void build_ground(engine::World& world) {
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 2.6f, 9.5f});
    cam.transform().look_at({0, 1.1f, 0});
    cam.add_component<engine::Camera>().field_of_view = 50;

    engine::GameObject& sun = world.create_object("Sun");
    sun.transform().set_forward(engine::default_light_direction());
    sun.add_component<engine::Light>();

    auto& ground = world.create_object("Ground").add_component<engine::GroundRenderer>();
    ground.size = {40, 18};
    ground.color = Color::hex(0x6f9a5c);
    ground.tile_size = 2;
    ground.tile_color = Color::hex(0x638c52);
}

}  // namespace

void build_level_scene(engine::World& world) {
    build_ground(world);

    engine::Canvas& canvas = engine::create_canvas(world, "LevelCanvas");
    engine::Transform& root = canvas.transform();
    engine::RectTransform& hud = engine::create_ui_element(world, "hud", root);
    hud.stretch();
    engine::Transform& at = hud.transform();

    // Anchors here are corners or edges of the hud and offsets point inwards from them: {0.5, 1}
    // with y -60 hangs the title below the middle of the top edge.
    engine::Text& title =
        engine::create_label(world, at, "Level", {0.5f, 1}, {0, -60}, {600, 80}, 48);
    title.bold = true;
    world.create_object("level_title").add_component<level_title>().label = &title;

    engine::Text& coins = engine::create_label(world, at, "0", {1, 1}, {-120, -60}, {180, 56}, 36,
                                               engine::TextAnchor::MiddleLeft);
    auto& counter = coins.game_object().add_component<kravok::show_values>();
    counter.type = kravok::value_type::coins;
    counter.text = &coins;

    engine::Button& back = engine::create_button(world, at, "MENU", {0, 1}, {130, -60}, {200, 80},
                                                 Color::hex(0x3a6ea5));
    // Shares its anchor with MENU and sits 220 further along; at 200 wide each, the two buttons
    // keep a gap of 20.
    engine::Button& restart = engine::create_button(world, at, "RESTART", {0, 1}, {350, -60},
                                                    {200, 80}, Color::hex(0x8a6a2a));

    // The panel hangs under the canvas root and not under the hud, because the hud is what it
    // hides: as a child of the hud it would vanish with it.
    engine::GameObject& panel = build_loading_panel(world, root, {&hud.game_object()});
    // The click handlers outlive this function, so they copy this Ref instead of keeping a
    // reference to the local `panel`.
    engine::Ref<engine::GameObject> ref(&panel);
    back.add_on_click([ref] { load_through(ref.get(), kravok::scene::main_menu); });
    // The panel is built inactive, so it is shown before the message goes to it. Unlike the MENU
    // button, this one passes no scene name. If the panel is gone, the click does nothing.
    restart.add_on_click([ref] {
        if (engine::GameObject* p = ref.get()) {
            p->set_active(true);
            p->send_message("start_loading_loaded", {}, engine::Receiver::Required);
        }
    });
}

}  // namespace content
