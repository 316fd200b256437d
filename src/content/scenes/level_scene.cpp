// The level scene "1", as a player meets it: the chosen fighter's model
// walks in (SKIP ends it), the level's content and the fighter come up
// behind the start panel, the fight runs with the on-screen controls, the
// clock, the health bars, pause and the air-strike and medic-pack buttons,
// and the result (or the fail panel) leads on through the loading panel.
#include "content/scenes/level_scene.h"

#include <string>

#include "ads/promo/links.h"
#include "ads/share.h"
#include "combat/hud/ui_manager.h"
#include "combat/stage/level_init.h"
#include "content/items/air_strike.h"
#include "content/items/hit_effects.h"
#include "content/scenes/combat_resources.h"
#include "content/scenes/level_analytics.h"
#include "content/scenes/level_templates.h"
#include "content/sound/combat_sounds.h"
#include "content/tuning/fighter_tuning.h"
#include "content/tuning/shop_tuning.h"
#include "content/ui/house_ads_ui.h"
#include "content/ui/ingame_hud.h"
#include "content/ui/level_outcome_panels.h"
#include "content/ui/level_start_panels.h"
#include "content/ui/loading_panel.h"
#include "content/ui/store_look.h"
#include "content/units/entry_models.h"
#include "content/units/fighter_templates.h"
#include "level/class_of_trans.h"
#include "level/game_starter.h"
#include "level/ingame_gui.h"
#include "level/interactive_sound.h"
#include "level/level_consumables.h"
#include "level/pause_when_away.h"
#include "level/player_entry.h"
#include "level/state/entry_character.h"
#include "level/state/game_manager.h"
#include "level/time_controller.h"
#include "menus/audio/game_manager_1.h"
#include "menus/audio/music_sound_on_off.h"
#include "menus/store/store1.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "progress/game_data.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

// The walk-in: the model stands at kEntryFrom, on the left of the screen
// (+x), and walks to the path's first point, the fighter's start.
constexpr Vec3 kEntryFrom{7.5f, 0, 1.2f};
constexpr Vec3 kEntryTo{0, 0, 0};
constexpr Vec3 kEntryCameraAt{1.0f, 2.4f, 8.5f};
constexpr Vec3 kEntryCameraLooksAt{2.6f, 1.0f, 0};
// Over the in-level screen of the UI resource (sort order 10).
constexpr int kScreenSortOrder = 20;

// The level's screen takes the UI resource's touch controls as its
// on-screen control panel: a kick hides them, the end of the level too.
class AdoptTouchControls : public engine::Component {
  public:
    engine::Ref<kravok::IngameGui> gui;
    void update() override {
        kravok::IngameGui* screen = gui.get();
        auto* ui = world().find_object_of_type<kravok::UIManager>(true);
        if (!screen || !ui) return;
        for (const kravok::UI_Screen& s : ui->UIMenus) {
            if (s.UI_Name == "TouchScreenControls") screen->ingame_panel = s.UI_Gameobject;
        }
        world().destroy(this);
    }
};

// Under everything, so the walk-in has ground before the level's own floor comes.
void build_backdrop(World& world) {
    GameObject& sun = world.create_object("Sun");
    sun.transform().set_forward(engine::default_light_direction());
    sun.add_component<engine::Light>();
    GameObject& ground = world.create_object("Backdrop");
    auto& look = ground.add_component<engine::GroundRenderer>();
    look.center = {0, -0.02f, 0};
    look.size = {220, 60};
    look.color = engine::Color::hex(0xb59a72);
    look.tile_size = 1.5f;
    look.tile_color = engine::Color::hex(0xa88d66);
}

void build_sound_objects(World& world) {
    // The switches as the sound banks read them.
    world.create_object("GameManager1").add_component<kravok::GameManager1>();
    // The level's music, muted with the music switch; it plays the victory
    // sting when the level is won.
    GameObject& music = world.create_object("ingamemusic");
    music.set_tag("ingamemusic");
    auto& track = music.add_component<engine::AudioSource>();
    track.clip = combat_clip(world, "level_music");
    track.loop = true;
    track.volume = 0.6f;
    track.play_on_awake = true;
    auto& switched = music.add_component<kravok::music_sound_on_off>();
    switched.isMusic = true;
    switched.victory_sound = combat_clip(world, "victory");

    GameObject& radio = world.create_object("interactive_sound");
    radio.set_tag("interactive_sound");
    radio.add_component<engine::AudioSource>();
    radio.add_component<kravok::interactive_sound>().air_support =
        combat_clip(world, "air_support");
}

GameObject& build_entry_camera(World& world) {
    GameObject& cam = world.create_object("EntryCamera");
    cam.set_tag("MainCamera");
    cam.transform().set_position(kEntryCameraAt);
    cam.transform().look_at(kEntryCameraLooksAt);
    cam.add_component<engine::Camera>().field_of_view = 50.0f;
    return cam;
}

// The store a consumable button at 0 opens, on the consumables' object so
// that its purchases refresh their counts; its clear layer goes over the
// whole level screen (built last, so it lies on top).
void build_level_store(World& world, engine::Transform& screen, kravok::level_consumables& uses) {
    auto& store = uses.game_object().add_component<kravok::store1>();
    store.is_game_play = true;
    style_store_screen(store, *load_shop_tuning(world));
    engine::RectTransform& layer = engine::create_ui_element(world, "store_blocker", screen);
    layer.stretch();
    GameObject& blocker = layer.game_object();
    blocker.add_component<engine::Image>().color = engine::Color::clear();
    blocker.set_active(false);
    uses.store = &store;
    uses.store_blocker = &blocker;
}

kravok::game_starter& build_starter(World& world) {
    GameObject& holder = world.create_object("GameStarter");
    auto& starter = holder.add_component<kravok::game_starter>();
    engine::Resources& resources = world.resources();
    starter.PlayerPrefab.emplace_back();  // numbers start at 1
    for (int n = 1; n <= kFighterCount; ++n)
        starter.PlayerPrefab.push_back(resources.find_template(fighter_template_name(n)));
    starter.levels.emplace_back();
    for (int n = 1; n <= kLevelTemplateCount; ++n)
        starter.levels.push_back(resources.find_template(level_template_name(n)));
    // Comes on at the end of the walk-in.
    holder.set_active(false);
    return starter;
}

// A hidden stand-in of the level's screen: a canvas under an inactive
// root, so nothing built under it wakes, is drawn or hears input.
struct HiddenScreen {
    GameObject* root = nullptr;
    engine::Transform* canvas = nullptr;
};

HiddenScreen make_hidden_screen(World& world) {
    GameObject& root = world.create_object("LevelScreenWarmUp");
    root.set_active(false);
    engine::Canvas& canvas = engine::create_canvas(world, "IngameCanvas");
    canvas.transform().set_parent(&root.transform(), false);
    return {&root, &canvas.transform()};
}

// Builds one part of the level's screen hidden and throws it away.
template <class Build>
void build_hidden_and_drop(World& world, Build&& build) {
    HiddenScreen screen = make_hidden_screen(world);
    build(*screen.root, *screen.canvas);
    world.destroy(screen.root);
}

}  // namespace

std::vector<std::function<void(World&)>> level_screen_preparation() {
    auto level_no = [](World& world) { return kravok::game_data::Instance(world).level_no; };
    return {
        [=](World& world) {
            build_hidden_and_drop(world, [&](GameObject& root, engine::Transform& canvas) {
                GameObject& gui = world.create_object("IngameGui", &root.transform());
                GameObject& consumables = world.create_object("Consumables", &root.transform());
                consumables.add_component<kravok::level_consumables>();
                build_ingame_hud(world, canvas, gui, consumables, level_no(world));
            });
        },
        [=](World& world) {
            build_hidden_and_drop(world, [&](GameObject& root, engine::Transform& canvas) {
                GameObject& entry = world.create_object("EntryCharacter", &root.transform());
                GameObject& starter = world.create_object("GameStarter", &root.transform());
                build_level_start_panels(world, canvas, entry, starter, level_no(world));
            });
        },
        [](World& world) {
            build_hidden_and_drop(world, [&](GameObject& root, engine::Transform& canvas) {
                GameObject& gui = world.create_object("IngameGui", &root.transform());
                build_level_pause_and_fail_panels(world, canvas,
                                                  gui.add_component<kravok::IngameGui>());
            });
        },
        [](World& world) {
            build_hidden_and_drop(world, [&](GameObject& root, engine::Transform& canvas) {
                GameObject& gui = world.create_object("IngameGui", &root.transform());
                build_level_result_panels(world, canvas, gui.add_component<kravok::IngameGui>());
            });
        },
        [](World& world) {
            build_hidden_and_drop(world, [&](GameObject& root, engine::Transform&) {
                style_store_screen(root.add_component<kravok::store1>(), *load_shop_tuning(world));
            });
        },
    };
}

void build_level_scene(World& world) {
    const int level_no = kravok::game_data::Instance(world).level_no;

    // The level's services by name: effects player and screens. Input and
    // the fighting camera come with the fight, music with the scene.
    auto& init = world.create_object("LevelInit").add_component<kravok::LevelInit>();
    init.playMusic = false;
    init.createInputManager = false;
    init.createGameCamera = false;
    build_backdrop(world);
    // The walk-in happens in the level's own place.
    build_level_place(world, level_no);
    build_sound_objects(world);
    make_spare_hit_effects(world);

    GameObject* game_cam = world.instantiate("GameCamera", Vec3::zero(), engine::Quat::identity());
    if (game_cam) {
        game_cam->set_tag("MC_gb");
        game_cam->set_active(false);
    }
    GameObject& entry_cam = build_entry_camera(world);
    GameObject& path = world.create_object("entry_pos");
    path.set_tag("entry_pos");
    path.add_component<kravok::class_of_trans>().trasn = {kEntryTo};

    kravok::game_starter& starter = build_starter(world);

    GameObject& gui_object = world.create_object("IngameGui");
    gui_object.set_tag("Ingamegui");
    gui_object.add_component<kravok::GameManager>();
    auto& gui = gui_object.add_component<kravok::IngameGui>();
    // The rating page and the share sheet of the result's prompts.
    gui_object.add_component<kravok::links>();
    gui_object.add_component<kravok::Share>();
    world.create_object("LevelClock").add_component<kravok::time_controller>();
    gui_object.add_component<AdoptTouchControls>().gui = &gui;
    gui_object.add_component<kravok::PauseWhenAway>().gui = &gui;
    GameObject& consumables = world.create_object("Consumables");
    auto& uses = consumables.add_component<kravok::level_consumables>();
    uses.aircraft = world.resources().find_template(kAirStrikeTemplate);
    uses.medic_effect = world.resources().find_template("Zap01");

    GameObject& entry_object = world.create_object("EntryCharacter");
    auto& entry = entry_object.add_component<kravok::entry_character>();

    engine::Canvas& canvas = engine::create_canvas(world, "IngameCanvas");
    canvas.sort_order = kScreenSortOrder;
    engine::Transform& root = canvas.transform();
    IngameHud hud = build_ingame_hud(world, root, gui_object, consumables, level_no);
    LevelStartPanels start =
        build_level_start_panels(world, root, entry_object, starter.game_object(), level_no);
    build_level_outcome_panels(world, root, gui);
    // Level starts, completions and failures reported as they happen.
    add_level_analytics(world, gui.level_success_panel.get(), gui.level_fail_panel.get());
    // The house banner (shown with the pause menu) and the house-ad
    // interstitial, which answers the facade's event (every second level start).
    build_house_banner(world, root);
    build_house_interstitial(world);
    GameObject& loading = build_loading_panel(world, root, {hud.root});
    build_level_store(world, root, uses);

    starter.level_start_panel = start.start_panel;
    starter.ingame_panel = hud.root;
    starter.info = start.info;
    gui.controls = hud.root;
    gui.time_remain_text = hud.clock;
    gui.loading_panel = &loading;

    entry.characters.emplace_back();  // numbers start at 1
    for (int n = 1; n <= kFighterCount; ++n) {
        GameObject& model = build_entry_model(world, n);
        model.transform().set_position(kEntryFrom);
        auto& walk = *model.get_component<kravok::player_entry>();
        walk.obj_to_dis = {&entry_cam};
        walk.game_starter = &starter.game_object();
        walk.game_cam = game_cam;
        walk.entry_panel = start.entry_panel;
        entry.characters.emplace_back(&model);
    }
}

}  // namespace content
