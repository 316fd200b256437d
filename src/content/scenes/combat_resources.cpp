/*
 * Supplies the shared services of a level as named resources: builders for the effects player,
 * input source, fighting camera and screens, plus a loader for the sound table. Each builder
 * creates a root object, adds its components, wires them together and returns that root. The sound
 * table links the parts that make sound: its loader turns clip names into clips through the combat
 * sounds, and the effects player's builder takes its list from the result. Registration has to
 * come before anything asks for these resources by name.
 */
#include "content/scenes/combat_resources.h"

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/camera/impact_feel.h"
#include "combat/hud/game_over_scrn.h"
#include "combat/hud/ui_fader.h"
#include "combat/hud/ui_manager.h"
#include "combat/input/input_manager.h"
#include "combat/sound/audio_player.h"
#include "combat/sound/sound_table.h"
#include "combat/stage/game_settings.h"
#include "content/sound/combat_sounds.h"
#include "content/sound/sound_bank.h"
#include "content/ui/touch_screen_controls.h"
#include "effects/button_flicker.h"
#include "menus/audio/music_sound_on_off.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// The first name is the file that is read and that parse errors mention; the second is the key the
// parsed table is registered and fetched under, so both uses must share it.
constexpr const char* kSoundTableFile = "sound_table.json";
constexpr const char* kSoundTableAsset = "SoundTable";

using SoundTable = std::vector<kravok::AudioItem>;

engine::GameObject& build_audio_player(engine::World& world) {
    engine::GameObject& root = world.create_object("AudioPlayer");
    root.add_component<engine::AudioSource>();
    root.add_component<kravok::music_sound_on_off>().isMusic = false;
    auto& player = root.add_component<kravok::AudioPlayer>();
    // The list is copied out of the shared const table, so a change to this player's list leaves
    // the asset as it was. With no table, the list keeps its default.
    if (auto table = sound_table(world)) player.AudioList = *table;
    return root;
}

engine::GameObject& build_input_manager(engine::World& world) {
    engine::GameObject& root = world.create_object("InputManager");
    root.add_component<kravok::InputManager>();
    return root;
}

engine::GameObject& build_game_camera(engine::World& world) {
    engine::GameObject& root = world.create_object("GameCamera");
    auto& follow = root.add_component<kravok::CameraFollow>();
    // Above and in front of the fighter, looking down on the fight a little.
    follow.distanceToTarget = 9.0f;
    follow.heightOffset = -2.6f;
    follow.viewAngle = -22.0f;
    follow.DampX = 4.0f;
    follow.DampY = 2.5f;
    // Wide open; a level narrows these to its own walls.
    follow.MinLeft = 1000.0f;
    // The left of the screen is world +x, so the left limit is the large positive number and the
    // right limit the negative one. Swapping the signs would turn the open range inside out.
    follow.MaxRight = -1000.0f;

    // CameraFollow sits on the root and CamShake on this child, so following and shaking each have
    // a transform of their own, and a move of the root carries the camera with it.
    engine::GameObject& cam = world.create_object("Main Camera", &root.transform());
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>().field_of_view = 50.0f;
    cam.add_component<engine::AudioListener>();
    auto& shake = cam.add_component<kravok::CamShake>();
    // Drawn over 0..1 although a default shake only runs the first half.
    shake.camShakeY = {{0, 0},         {0.06f, 1.0f}, {0.16f, -0.8f},
                       {0.28f, 0.45f}, {0.4f, -0.2f}, {0.5f, 0}};
    // Like the Y curve, this one starts at 0 and is back at 0 by 0.5, where a default shake stops,
    // so the camera does not end a shake off its resting place. A new key should keep both ends at
    // 0. The Z curve is flat, which leaves depth alone.
    shake.camShakeX = {{0, 0}, {0.08f, -0.5f}, {0.2f, 0.4f}, {0.34f, -0.2f}, {0.5f, 0}};
    shake.camShakeZ = {{0, 0}, {0.5f, 0}};
    shake.multiplier = 1.2f;
    shake.randomize = true;
    cam.add_component<kravok::CamSlowMotionDelay>();
    cam.add_component<kravok::ImpactFeel>();

    add_sound_bank(world, cam);
    return root;
}

// Stretches the element over its whole parent and puts the Image on the same object, so a caller
// can fetch it from the returned object, as build_ui does for the fader.
engine::GameObject& build_full_screen_panel(engine::World& world, engine::Transform& parent,
                                            const char* name, engine::Color color) {
    engine::RectTransform& rect = engine::create_ui_element(world, name, parent);
    rect.stretch();
    auto& image = rect.game_object().add_component<engine::Image>();
    image.color = color;
    return rect.game_object();
}

// Needs the fader to exist already, because the screen's script keeps a pointer to it. The title
// and the hint are children of the panel, so they show and hide with it.
engine::GameObject& build_game_over(engine::World& world, engine::Transform& canvas,
                                    kravok::UIFader& fader) {
    engine::GameObject& screen = build_full_screen_panel(world, canvas, "GameOver",
                                                         engine::Color(0.05f, 0.02f, 0.02f, 0.75f));
    auto& over = screen.add_component<kravok::GameOverScrn>();
    over.text = &engine::create_label(world, screen.transform(), "GAME OVER", {0.5f, 0.5f}, {0, 70},
                                      {900, 140}, 96);
    over.text->bold = true;
    // The keys span 0 to 1: red at the start, amber at 0.5 and a pale cream at 1.
    over.ColorTransition = {{0, engine::Color::hex(0xe53935)},
                            {0.5f, engine::Color::hex(0xffb300)},
                            {1, engine::Color::hex(0xfff3e0)}};
    over.fader = &fader;
    engine::Text& hint = engine::create_label(world, screen.transform(),
                                              "Punch, kick, tap or press Return to fight again",
                                              {0.5f, 0.5f}, {0, -60}, {1000, 60}, 32);
    screen.add_component<kravok::ButtonFlicker>().buttonText = &hint;
    return screen;
}

// Has no script of its own, unlike the game over screen: it is a tinted panel with a title,
// reached through its entry in the manager's UIMenus.
engine::GameObject& build_level_complete(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& screen = build_full_screen_panel(world, canvas, "LevelComplete",
                                                         engine::Color(0.02f, 0.05f, 0.08f, 0.6f));
    engine::Text& title = engine::create_label(world, screen.transform(), "LEVEL COMPLETE",
                                               {0.5f, 0.5f}, {0, 40}, {1000, 140}, 88);
    title.bold = true;
    title.color = engine::Color::hex(0xffd54f);
    return screen;
}

engine::GameObject& build_ui(engine::World& world) {
    engine::GameObject& root = world.create_object("UI");
    auto& manager = root.add_component<kravok::UIManager>();
    engine::Canvas& canvas = engine::create_canvas(world, "UI Canvas");
    canvas.sort_order = 10;
    // The canvas is created on its own, then moved under the root, so the one object this builder
    // returns holds all the screens.
    canvas.transform().set_parent(&root.transform(), false);

    engine::GameObject& touch = build_touch_screen_controls(world, canvas.transform());
    // Built before the game over screen, which needs a reference to the fader. That puts it too
    // early in the sibling order, so it is moved to the end once the other screens exist.
    engine::GameObject& fader_object =
        build_full_screen_panel(world, canvas.transform(), "Fader", engine::Color::black());
    auto& fade_image = *fader_object.get_component<engine::Image>();
    // The fade covers the screen but never swallows a touch.
    fade_image.raycast_target = false;
    // Replaces the opaque black the panel was built with. Clear and disabled, the fader leaves the
    // picture untouched until something turns it on.
    fade_image.color = engine::Color::black().with_alpha(0);
    fade_image.set_enabled(false);
    auto& fader = fader_object.add_component<kravok::UIFader>();
    fader.img = &fade_image;
    engine::GameObject& over = build_game_over(world, canvas.transform(), fader);
    engine::GameObject& complete = build_level_complete(world, canvas.transform());
    // Drawn last: the fade lies over every screen.
    fader_object.transform().set_as_last_sibling();

    // The fader is handed over separately and is not one of the menus, so switching menus by name
    // does not reach it.
    manager.UI_fader = &fader;
    manager.UIMenus = {
        {"TouchScreenControls", &touch}, {"GameOver", &over}, {"LevelComplete", &complete}};
    return root;
}

}  // namespace

// Relies on register_combat_resources having run for this world, and must ask for the same type
// and key as were registered there. The loader returns an empty table, not null, when it has
// nothing to give.
std::shared_ptr<const SoundTable> sound_table(engine::World& world) {
    return world.resources().get<SoundTable>(kSoundTableAsset);
}

void register_combat_resources(engine::World& world) {
    register_combat_sounds(world);
    kravok::GameSettings::Register(world);
    // The loader keeps this pointer after the function has returned, so the world must outlive the
    // registered asset.
    engine::World* w = &world;
    world.resources().add_asset<SoundTable>(kSoundTableAsset, [w]() {
        auto text = w->resources().read_text(kSoundTableFile);
        if (!text) return std::make_shared<const SoundTable>();
        std::string error;
        auto table = kravok::ReadSoundTable(
            *text, kSoundTableFile, [w](std::string_view name) { return combat_clip(*w, name); },
            &error);
        // A table that fails to parse is dropped whole: the reader's message is logged and the
        // game carries on with an empty list.
        if (!table) {
            engine::log_error(error + "; the game plays no sound effects");
            return std::make_shared<const SoundTable>();
        }
        return std::make_shared<const SoundTable>(std::move(*table));
    });

    // Levels create these by name, so renaming one here means changing its users too.
    world.resources().add_template("AudioPlayer", build_audio_player);
    world.resources().add_template("InputManager", build_input_manager);
    world.resources().add_template("GameCamera", build_game_camera);
    world.resources().add_template("UI", build_ui);
}

}  // namespace content
