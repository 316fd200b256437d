#include "content/ui/ingame_hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "combat/hud/health_bar.h"
#include "combat/hud/saved_coins_label.h"
#include "content/ui/combo_label.h"
#include "content/ui/panel_kit.h"
#include "level/hud_shortcuts.h"
#include "level/level_consumables.h"
#include "platform/core/engine.h"
#include "platform/render/icons.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

// The top row, in canvas units from the screen's top corners: the
// fighter's portrait, bar and coins on the left; the clock and the level in
// the middle; the current enemy's bar, name and portrait on the right,
// beside the pause button in the corner. It is laid out to leave room for
// the clock at 4:3 as well, and the controls' help line runs under it.
constexpr float kEdge = 12;
constexpr float kPortraitSize = 80;
constexpr float kPauseSize = 72;
constexpr Vec2 kBarSize{270, 24};
constexpr Vec2 kTrackSize = kBarSize + Vec2{8, 8};
constexpr float kGap = 8;
constexpr float kPortraitRow = -(kEdge + kPortraitSize / 2);
constexpr float kBarRow = -38;
// Under the bars: the fighter's coins, the enemy's name.
constexpr float kUnderRow = -76;
constexpr float kFighterPortraitX = kEdge + kPortraitSize / 2;
constexpr float kFighterBarX = kFighterPortraitX + kPortraitSize / 2 + kGap + kTrackSize.x / 2;
constexpr float kPauseX = -(kEdge + kPauseSize / 2);
constexpr float kEnemyPortraitX = kPauseX - kPauseSize / 2 - kEdge - kPortraitSize / 2;
constexpr float kEnemyBarX = kEnemyPortraitX - kPortraitSize / 2 - kGap - kTrackSize.x / 2;
// From a bar's centre to its portrait's, on the fighter's side (the enemy's
// is the mirror image).
constexpr Vec2 kPortraitFromBar{kFighterPortraitX - kFighterBarX, kPortraitRow - kBarRow};
constexpr int kUnderRowFontSize = 26;
// Just wider than "00:00" and "LEVEL 21" are drawn.
constexpr Vec2 kClockSize{170, 56};
// The level's number, under the clock: the lowest piece of the row.
constexpr float kLevelRow = kUnderRow - 8;
constexpr float kLevelHeight = 30;
static_assert(-kLevelRow + kLevelHeight / 2 == kHudTopRowDepth);

// The unit's picture at a bar's end: its head and shoulders in its own
// colour (HealthBar tints it) on a light disc with a dark rim.
engine::Image& portrait(engine::World& world, engine::Transform& bar, Vec2 at,
                        engine::GameObject*& frame) {
    engine::Image& disc = engine::create_image(
        world, bar, "portrait", {0.5f, 0.5f}, at, {kPortraitSize, kPortraitSize},
        Color(0.92f, 0.93f, 0.95f, 0.95f), engine::make_disc_picture(128, Color::white()));
    disc.raycast_target = false;
    engine::create_image(world, disc.transform(), "rim", {0.5f, 0.5f}, {},
                         {kPortraitSize, kPortraitSize}, Color(0.08f, 0.08f, 0.1f, 0.9f),
                         engine::make_disc_picture(128, Color::white(), 7))
        .raycast_target = false;
    engine::Image& face =
        engine::create_image(world, disc.transform(), "face", {0.5f, 0.5f}, {0, -2},
                             {kPortraitSize * 0.8f, kPortraitSize * 0.8f}, Color::hex(0x1c1c1c),
                             engine::make_icon(engine::IconGlyph::Portrait, 96));
    face.raycast_target = false;
    frame = &disc.game_object();
    return face;
}

engine::Image& bar_fill(engine::World& world, engine::Transform& track, Color color,
                        bool from_right) {
    engine::Image& fill =
        engine::create_image(world, track, "fill", {0.5f, 0.5f}, {}, kBarSize, color);
    fill.set_type(engine::ImageType::Filled);
    fill.fill_origin = from_right ? 1 : 0;
    fill.raycast_target = false;
    return fill;
}

void fighter_bar(engine::World& world, engine::Transform& hud) {
    engine::Image& track =
        engine::create_image(world, hud, "FighterHealth", {0, 1}, {kFighterBarX, kBarRow},
                             kTrackSize, Color(0, 0, 0, 0.55f));
    engine::Image& fill = bar_fill(world, track.transform(), Color::hex(0x43a047), false);
    auto& bar = track.game_object().add_component<kravok::HealthBar>();
    bar.isPlayer = true;
    bar.player_image_bar_to_fill = &fill;
    engine::GameObject* frame = nullptr;
    bar.portrait = &portrait(world, track.transform(), kPortraitFromBar, frame);
    bar.portrait_frame = frame;
}

// The coins saved so far, under the fighter's bar; a purchase in the
// level's store shows at once.
void coins(engine::World& world, engine::Transform& hud) {
    constexpr float kIconSize = 30;
    const float left = kFighterBarX - kTrackSize.x / 2;
    engine::Image& icon =
        panel::icon(world, hud, engine::IconGlyph::Coin, {0, 0}, kIconSize, Color::hex(0xffc107));
    icon.game_object().set_name("CoinIcon");
    icon.rect_transform()->place({0, 1}, {left + kIconSize / 2, kUnderRow}, {kIconSize, kIconSize});
    constexpr Vec2 kSize{200, 34};
    engine::Text& saved = engine::create_label(
        world, hud, "", {0, 1}, {left + kIconSize + 6 + kSize.x / 2, kUnderRow}, kSize,
        kUnderRowFontSize, engine::TextAnchor::MiddleLeft);
    saved.bold = true;
    saved.game_object().set_name("Coins");
    saved.game_object().add_component<kravok::SavedCoinsLabel>();
}

void enemy_bar(engine::World& world, engine::Transform& hud) {
    engine::RectTransform& holder = engine::create_ui_element(world, "EnemyHealth", hud);
    holder.place({1, 1}, {kEnemyBarX, kBarRow}, kTrackSize);
    engine::Image& track = engine::create_image(world, holder.transform(), "track", {0.5f, 0.5f},
                                                {}, kTrackSize, Color(0, 0, 0, 0.55f));
    engine::Image& fill = bar_fill(world, holder.transform(), Color::hex(0xe53935), true);
    // Under the bar, ending at the portrait's side.
    engine::Text& name = engine::create_label(world, holder.transform(), "", {0.5f, 0.5f},
                                              {0, kUnderRow - kBarRow}, {kTrackSize.x, 34},
                                              kUnderRowFontSize, engine::TextAnchor::MiddleRight);
    name.bold = true;
    name.game_object().set_name("EnemyName");
    // Hidden until the first enemy is struck.
    track.set_enabled(false);
    fill.set_enabled(false);
    auto& bar = holder.game_object().add_component<kravok::HealthBar>();
    bar.enemy_grey_bar = &track;
    bar.enemy_image_bar_to_fill = &fill;
    bar.nameField = &name;
    engine::GameObject* frame = nullptr;
    bar.portrait =
        &portrait(world, holder.transform(), {-kPortraitFromBar.x, kPortraitFromBar.y}, frame);
    bar.portrait_frame = frame;
    frame->set_active(false);
}

// The air strike's and the medic pack's round buttons down the right edge,
// the medic pack under the air strike, each with its key ("A", "S") at its
// lower left. As designed for 1280x720 and larger windows, and for a small
// window (640x360 and smaller), where the canvas would shrink the letters
// to 6 pixels, half under their circles, and bring the circles within a
// few pixels of each other: there the letters are larger and stand out of
// their circles, and the buttons further apart. Between the two the layout
// goes from one to the other with the canvas's scale.
constexpr float kConsumableSize = 112;
constexpr Vec2 kAirStrikeAt{-70, 130};
struct ConsumablesLayout {
    float key_font;
    Vec2 key_at;  // the key's label, from its button's lower left corner
    float gap;    // between the two buttons
};
constexpr ConsumablesLayout kConsumablesDesigned{20, {-32, 12}, 13};
constexpr ConsumablesLayout kConsumablesOnASmallWindow{26, {-49, 12}, 24};
constexpr float kSmallWindowScale = 0.5f;
constexpr Vec2 kKeyLabelSize{110, 26};

Vec2 medic_pack_at(float gap) {
    return kAirStrikeAt - Vec2{0, kConsumableSize + gap};
}

// Keeps the consumables' layout to the window's size.
class ConsumablesToWindow : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> medic_pack;
    std::array<engine::Ref<engine::Text>, 2> keys;

    // Before the frame is laid out and drawn, so a resized window never
    // shows a frame of the old layout.
    void late_update() override {
        const auto* canvas = get_component_in_parent<engine::Canvas>();
        if (!canvas || canvas->scale_factor() == laid_out_for_) return;
        laid_out_for_ = canvas->scale_factor();
        const float small = std::clamp((1 - laid_out_for_) / (1 - kSmallWindowScale), 0.0f, 1.0f);
        const ConsumablesLayout& a = kConsumablesDesigned;
        const ConsumablesLayout& b = kConsumablesOnASmallWindow;
        if (engine::RectTransform* rect = medic_pack.get())
            rect->anchored_position = medic_pack_at(engine::lerp(a.gap, b.gap, small));
        for (const auto& ref : keys) {
            engine::Text* key = ref.get();
            if (!key) continue;
            key->font_size =
                static_cast<int>(std::lround(engine::lerp(a.key_font, b.key_font, small)));
            if (auto* rect = key->get_component<engine::RectTransform>())
                rect->anchored_position = engine::lerp(a.key_at, b.key_at, small);
        }
    }

  private:
    float laid_out_for_ = -1;
};

// A round button with its count on a badge and its key beside it.
engine::Button& consumable(engine::World& world, engine::Transform& hud, const char* name, Vec2 at,
                           Color color, engine::IconGlyph glyph, engine::Text*& count,
                           engine::Text*& key) {
    engine::Image& disc = engine::create_image(
        world, hud, name, {1, 0.5f}, at, {kConsumableSize, kConsumableSize},
        color.with_alpha(0.85f), engine::make_disc_picture(128, Color::white()));
    auto& b = disc.game_object().add_component<engine::Button>();
    panel::icon(world, disc.transform(), glyph, {0, 4}, 60);
    engine::Image& badge = engine::create_image(world, disc.transform(), "badge", {1, 1},
                                                {-14, -14}, {44, 44}, Color::hex(0x111111, 0.9f),
                                                engine::make_disc_picture(64, Color::white()));
    badge.raycast_target = false;
    count = &engine::create_label(world, badge.transform(), "0", {0.5f, 0.5f}, {}, {44, 44}, 24);
    count->bold = true;
    // The key, on a corner of its own (hud_shortcuts writes the one bound).
    key = &engine::create_label(world, disc.transform(), "", {0, 0}, kConsumablesDesigned.key_at,
                                kKeyLabelSize, static_cast<int>(kConsumablesDesigned.key_font),
                                engine::TextAnchor::MiddleRight);
    key->color = Color(1, 1, 1, 0.85f);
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

    engine::Button& pause = engine::create_button(world, at, "", {1, 1}, {kPauseX, kPortraitRow},
                                                  {kPauseSize, kPauseSize}, panel::kCalm);
    pause.game_object().set_name("Pause Button");
    panel::icon(world, pause.transform(), engine::IconGlyph::Pause, {}, 44);
    pause.add_on_click([to = engine::Ref<engine::GameObject>(&gui)] {
        if (engine::GameObject* o = to.get()) o->send_message("game_pause");
    });

    fighter_bar(world, at);
    coins(world, at);
    enemy_bar(world, at);

    engine::Text& clock =
        engine::create_label(world, at, "00:00", {0.5f, 1}, {0, kBarRow}, kClockSize, 44);
    clock.bold = true;
    clock.game_object().set_name("Clock");
    hud.clock = &clock;
    engine::Text& level =
        engine::create_label(world, at, "LEVEL " + std::to_string(level_no), {0.5f, 1},
                             {0, kLevelRow}, {kClockSize.x, kLevelHeight}, 22);
    level.color = Color(1, 1, 1, 0.8f);
    level.game_object().set_name("LevelNumber");
    build_combo_counter(world, at);

    auto& uses = *consumables.get_component<kravok::level_consumables>();
    engine::Text* strikes = nullptr;
    engine::Text* packs = nullptr;
    engine::Text* strike_key = nullptr;
    engine::Text* medic_key = nullptr;
    engine::Button& strike =
        consumable(world, at, "AirStrike Button", kAirStrikeAt, Color::hex(0x546e7a),
                   engine::IconGlyph::Star, strikes, strike_key);
    engine::Button& medic =
        consumable(world, at, "Medic Button", medic_pack_at(kConsumablesDesigned.gap),
                   Color::hex(0xc62828), engine::IconGlyph::Medic, packs, medic_key);
    auto& to_window = root.game_object().add_component<ConsumablesToWindow>();
    to_window.medic_pack = medic.get_component<engine::RectTransform>();
    to_window.keys = {strike_key, medic_key};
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

    // The arrows steer the fighter here, and pad B blocks: no focus and no
    // back button, only the bound shortcuts (Escape and pad Start pause).
    auto& keys = panel::keys(root.game_object(), nullptr, nullptr);
    keys.move_focus = false;
    auto& shortcuts = root.game_object().add_component<kravok::hud_shortcuts>();
    shortcuts.keys = &keys;
    shortcuts.pause = &pause;
    shortcuts.air_strike = &strike;
    shortcuts.medic_pack = &medic;
    shortcuts.air_strike_key = strike_key;
    shortcuts.medic_pack_key = medic_key;

    root.game_object().set_active(false);
    return hud;
}

}  // namespace content
