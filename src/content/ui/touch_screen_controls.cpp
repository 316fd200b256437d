// The on-screen controls, sized for thumbs on a 1280x720 canvas: the stick
// low on the left, four round buttons low on the right, and one line of
// help for those who play with keys.

#include "content/ui/touch_screen_controls.h"

#include "combat/hud/controls_help.h"
#include "combat/hud/ui_help_text.h"
#include "combat/input/input_manager.h"
#include "combat/input/touch_controls_fade.h"
#include "combat/input/ui_button.h"
#include "combat/input/ui_joystick.h"
#include "content/scenes/combat_resources.h"
#include "content/ui/ingame_hud.h"
#include "platform/core/engine.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

struct ButtonLook {
    const char* name;
    const char* caption;
    kravok::INPUTACTION action;
    engine::Vec2 position;  // from the lower right corner
    float size;
    engine::Color color;
    bool holds_defend = false;
};

void build_touch_button(engine::World& world, engine::Transform& screen, const ButtonLook& look) {
    engine::Image& image = engine::create_image(
        world, screen, look.name, {1, 0}, look.position, {look.size, look.size},
        look.color.with_alpha(0.55f), engine::make_disc_picture(128, engine::Color::white()));
    engine::Text& label = engine::create_label(world, image.transform(), look.caption, {0.5f, 0.5f},
                                               {0, 0}, {look.size, 40}, 26);
    label.bold = true;
    auto& button = image.game_object().add_component<kravok::UIButton>();
    button.actionDown = look.action;
    button.actionUp = kravok::INPUTACTION::NONE;
    button.updateEveryFrame = look.holds_defend;
}

}  // namespace

engine::GameObject& build_touch_screen_controls(engine::World& world, engine::Transform& canvas) {
    engine::RectTransform& screen = engine::create_ui_element(world, "TouchScreenControls", canvas);
    screen.stretch();
    engine::RectTransform& controls =
        engine::create_ui_element(world, kTouchControlsLayer, screen.transform());
    controls.stretch();
    controls.game_object().add_component<kravok::TouchControlsFade>();

    // The stick: a ring the finger moves in, and a knob that follows it.
    engine::Image& base = engine::create_image(
        world, controls.transform(), "Joystick", {0, 0}, {200, 190}, {260, 260},
        engine::Color(1, 1, 1, 0.35f), engine::make_disc_picture(256, engine::Color::white(), 14));
    engine::Image& knob = engine::create_image(
        world, base.transform(), "Knob", {0.5f, 0.5f}, {0, 0}, {120, 120},
        engine::Color(1, 1, 1, 0.6f), engine::make_disc_picture(128, engine::Color::white()));
    knob.raycast_target = false;
    auto& stick = base.game_object().add_component<kravok::UIJoystick>();
    stick.handle = knob.rect_transform();
    stick.radius = 80.0f;

    const ButtonLook buttons[] = {
        {"PunchButton",
         "PUNCH",
         kravok::INPUTACTION::PUNCH,
         {-300, 120},
         150,
         engine::Color::hex(0xe53935)},
        {"KickButton",
         "KICK",
         kravok::INPUTACTION::KICK,
         {-205, 275},
         150,
         engine::Color::hex(0x1e88e5)},
        {"JumpButton",
         "JUMP",
         kravok::INPUTACTION::JUMP,
         {-115, 115},
         140,
         engine::Color::hex(0x43a047)},
        {"DefendButton",
         "BLOCK",
         kravok::INPUTACTION::DEFEND,
         {-400, 275},
         130,
         engine::Color::hex(0xfdd835),
         true},
    };
    for (const ButtonLook& look : buttons) build_touch_button(world, controls.transform(), look);

    // The keys in use, as the options screen has bound them, under the
    // HUD's top row: low enough that its slide up by its own height, as it
    // fades, ends short of the level's number there.
    constexpr engine::Vec2 kHelpSize{1100, 32};
    constexpr float kHelpClearOfRow = 2;
    constexpr float kHelpRow = -(kHudTopRowDepth + kHelpClearOfRow + kHelpSize.y * 1.5f);
    engine::Text& help = engine::create_label(world, screen.transform(), "", {0.5f, 1},
                                              {0, kHelpRow}, kHelpSize, 24);
    help.game_object().add_component<kravok::controls_help>();
    help.color = engine::Color(1, 1, 1, 0.85f);
    // The controls' screen serves every level of a run: the help is put
    // away after its time and shown again by the next level.
    help.game_object().add_component<kravok::UIHelpText>().DestroyOnFinish = false;
    return screen.game_object();
}

}  // namespace content
