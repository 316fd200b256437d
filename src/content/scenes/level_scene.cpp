// The level scene "1": the arena's fight (every level plays it until levels
// bring content of their own), the number of the chosen level, the coin
// balance, and buttons back to the menu and to restart, both through the
// loading panel.
#include "content/scenes/level_scene.h"
#include <string>

#include "content/scenes/arena_scene.h"
#include "content/scenes/level_analytics.h"
#include "content/ui/house_ads_ui.h"
#include "content/ui/loading_panel.h"
#include "menus/show_values.h"
#include "platform/core/engine.h"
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

// The level's row of buttons and labels sits below the controls' help line.
constexpr float kRowY = -115;

// Shows the level the player chose (game_data carries it across scenes).
class level_title : public engine::Component {
  public:
    engine::Ref<engine::Text> label;
    void start() override {
        if (engine::Text* t = label.get()) {
            t->set_text("Level " + std::to_string(kravok::game_data::Instance(world()).level_no));
        }
    }
};

}  // namespace

void build_level_scene(engine::World& world) {
    build_fight_stage(world);
    // The level's own result panels are to come; until then only the start
    // of each level is reported.
    add_level_analytics(world, nullptr, nullptr);

    engine::Canvas& canvas = engine::create_canvas(world, "LevelCanvas");
    engine::Transform& root = canvas.transform();
    engine::RectTransform& hud = engine::create_ui_element(world, "hud", root);
    hud.stretch();
    engine::Transform& at = hud.transform();

    engine::Text& title =
        engine::create_label(world, at, "Level", {0.5f, 1}, {0, kRowY}, {600, 80}, 48);
    title.bold = true;
    world.create_object("level_title").add_component<level_title>().label = &title;

    engine::Text& coins = engine::create_label(world, at, "0", {1, 1}, {-120, kRowY}, {180, 56}, 36,
                                               engine::TextAnchor::MiddleLeft);
    auto& counter = coins.game_object().add_component<kravok::show_values>();
    counter.type = kravok::value_type::coins;
    counter.text = &coins;

    engine::Button& back = engine::create_button(world, at, "MENU", {0, 1}, {130, kRowY}, {200, 80},
                                                 Color::hex(0x3a6ea5));
    engine::Button& restart = engine::create_button(world, at, "RESTART", {0, 1}, {350, kRowY},
                                                    {200, 80}, Color::hex(0x8a6a2a));

    // Answers the ad facade's house-ad event (every second level start).
    build_house_interstitial(world);

    engine::GameObject& panel = build_loading_panel(world, root, {&hud.game_object()});
    engine::Ref<engine::GameObject> ref(&panel);
    back.add_on_click([ref] { load_through(ref.get(), kravok::scene::main_menu); });
    restart.add_on_click([ref] {
        if (engine::GameObject* p = ref.get()) {
            p->set_active(true);
            p->send_message("start_loading_loaded", {}, engine::Receiver::Required);
        }
    });
}

}  // namespace content
