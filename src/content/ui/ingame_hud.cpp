#include "content/ui/ingame_hud.h"

#include <string>

#include "combat/hud/health_bar.h"
#include "content/ui/panel_kit.h"
#include "level/level_consumables.h"
#include "platform/core/engine.h"
#include "platform/input/pad_buttons.h"
#include "platform/render/icons.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kBarSize{340, 26};
// The controls' help line runs along the top edge; the bars and the clock
// sit in the row below it.
constexpr float kCornerRow = -46;
constexpr float kBarRow = -106;

engine::Image& bar_track(engine::World& world, engine::Transform& hud, const char* name,
                         Vec2 anchor, Vec2 at) {
    return engine::create_image(world, hud, name, anchor, at, kBarSize + Vec2{8, 8},
                                Color(0, 0, 0, 0.55f));
}

engine::Image& bar_fill(engine::World& world, engine::Transform& track, Color color, bool from_right) {
    engine::Image& fill = engine::create_image(world, track, "fill", {0.5f, 0.5f}, {}, kBarSize, color);
    fill.set_type(engine::ImageType::Filled);
    fill.fill_origin = from_right ? 1 : 0;
    fill.raycast_target = false;
    return fill;
}

void fighter_bar(engine::World& world, engine::Transform& hud) {
    engine::Image& track = bar_track(world, hud, "FighterHealth", {0, 1}, {240, kBarRow});
    engine::Image& fill = bar_fill(world, track.transform(), Color::hex(0x43a047), false);
    panel::icon(world, track.transform(), engine::IconGlyph::Heart, {-kBarSize.x / 2 - 26, 0}, 40,
                Color::hex(0xe53935));
    auto& bar = track.game_object().add_component<kravok::HealthBar>();
    bar.isPlayer = true;
    bar.player_image_bar_to_fill = &fill;
}

void enemy_bar(engine::World& world, engine::Transform& hud) {
    engine::RectTransform& holder = engine::create_ui_element(world, "EnemyHealth", hud);
    holder.place({1, 1}, {-210, kBarRow}, kBarSize + Vec2{8, 8});
    engine::Image& track = engine::create_image(world, holder.transform(), "track", {0.5f, 0.5f},
                                                {}, kBarSize + Vec2{8, 8}, Color(0, 0, 0, 0.55f));
    engine::Image& fill = bar_fill(world, holder.transform(), Color::hex(0xe53935), true);
    engine::Text& name = engine::create_label(world, holder.transform(), "", {0.5f, 0}, {0, -20},
                                              {kBarSize.x, 30}, 22, engine::TextAnchor::MiddleRight);
    // Hidden until the first enemy is struck.
    track.set_enabled(false);
    fill.set_enabled(false);
    auto& bar = holder.game_object().add_component<kravok::HealthBar>();
    bar.enemy_grey_bar = &track;
    bar.enemy_image_bar_to_fill = &fill;
    bar.nameField = &name;
}

// A round button with its count on a badge and its key beside it.
engine::Button& consumable(engine::World& world, engine::Transform& hud, const char* name,
                           Vec2 at, Color color, engine::IconGlyph glyph, const char* key,
                           engine::Text*& count) {
    engine::Image& disc = engine::create_image(world, hud, name, {1, 0.5f}, at, {112, 112},
                                               color.with_alpha(0.85f),
                                               engine::make_disc_picture(128, Color::white()));
    auto& b = disc.game_object().add_component<engine::Button>();
    panel::icon(world, disc.transform(), glyph, {0, 4}, 60);
    engine::Image& badge = engine::create_image(world, disc.transform(), "badge", {1, 1}, {-14, -14},
                                                {44, 44}, Color::hex(0x111111, 0.9f),
                                                engine::make_disc_picture(64, Color::white()));
    badge.raycast_target = false;
    count = &engine::create_label(world, badge.transform(), "0", {0.5f, 0.5f}, {}, {44, 44}, 24);
    count->bold = true;
    // The key, on a corner of its own.
    engine::create_label(world, disc.transform(), key, {0, 0}, {8, 12}, {30, 26}, 20)
        .color = Color(1, 1, 1, 0.85f);
    return b;
}

}  // namespace

IngameHud build_ingame_hud(engine::World& world, engine::Transform& canvas, engine::GameObject& gui,
                           engine::GameObject& consumables, int level_no) {
    IngameHud hud;
    engine::RectTransform& root = engine::create_ui_element(world, "controls", canvas);
    root.stretch();
    hud.root = &root.game_object();
    engine::Transform& at = root.transform();

    engine::Button& pause =
        engine::create_button(world, at, "", {0, 1}, {46, kCornerRow}, {72, 72}, panel::kCalm);
    pause.game_object().set_name("Pause Button");
    panel::icon(world, pause.transform(), engine::IconGlyph::Pause, {}, 44);
    pause.add_on_click([to = engine::Ref<engine::GameObject>(&gui)] {
        if (engine::GameObject* o = to.get()) o->send_message("game_pause");
    });

    fighter_bar(world, at);
    enemy_bar(world, at);

    engine::Text& clock =
        engine::create_label(world, at, "00:00", {0.5f, 1}, {0, kBarRow}, {220, 56}, 44);
    clock.bold = true;
    hud.clock = &clock;
    engine::create_label(world, at, "LEVEL " + std::to_string(level_no), {0.5f, 1},
                         {0, kBarRow - 40},
                         {220, 30}, 22)
        .color = Color(1, 1, 1, 0.8f);

    auto& uses = *consumables.get_component<kravok::level_consumables>();
    engine::Text* strikes = nullptr;
    engine::Text* packs = nullptr;
    engine::Button& strike = consumable(world, at, "AirStrike Button", {-70, 130},
                                        Color::hex(0x546e7a), engine::IconGlyph::Star, "A", strikes);
    engine::Button& medic = consumable(world, at, "Medic Button", {-70, 5}, Color::hex(0xc62828),
                                       engine::IconGlyph::Medic, "S", packs);
    uses.air_strike_button = &strike;
    uses.air_strike_count_text = strikes;
    uses.medic_pack_button = &medic;
    uses.medic_pack_count_text = packs;
    auto to = engine::Ref<engine::GameObject>(&consumables);
    strike.add_on_click([to] {
        if (engine::GameObject* o = to.get()) o->send_message("use_air_strike");
    });
    medic.add_on_click([to] {
        if (engine::GameObject* o = to.get()) o->send_message("use_medic_pack");
    });

    // The arrows steer the fighter here: only Escape and the shortcuts.
    auto& keys = panel::keys(root.game_object(), nullptr, &pause);
    keys.move_focus = false;
    keys.shortcuts = {{engine::Key::A, engine::pad::LeftShoulder, &strike},
                      {engine::Key::S, engine::pad::RightShoulder, &medic}};

    root.game_object().set_active(false);
    return hud;
}

}  // namespace content
