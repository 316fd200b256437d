#include "app/autoplay/autoplay_bot.h"

#include <array>
#include <string_view>

#include "app/autoplay/bot_eyes.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace app {
namespace {

// What the bot presses when it sees it, most wanted first: questions and
// notices answered the quick way (no rating, no share), then on through the
// menus ("1": the first level's button of level selection) and the level's
// panels (the walk-in's SKIP, the first-level information and tutorial, the
// start panel that is one screen-wide button, the outcome's NEXT or RESTART).
constexpr std::array<std::string_view, 11> kMenuButtons = {
    "NO",   "LATER",   "CLOSE", "OK", "GOT IT",           "SKIP",
    "NEXT", "RESTART", "PLAY",  "1",  "level_start_panel"};
// Frames a menu gets to answer a press before the bot presses again.
constexpr int kMenuPatience = 30;

}  // namespace

std::optional<SeenButton> AutoplayBot::wanted_button(engine::World& world) const {
    const auto buttons = visible_buttons(world);
    for (std::string_view label : kMenuButtons)
        if (auto button = find_button(buttons, label)) return button;
    return std::nullopt;
}

bool AutoplayBot::menu_button_in_sight(engine::World& world) const {
    return wanted_button(world).has_value();
}

void AutoplayBot::press_menu_button(engine::World& world) {
    if (frame_ < next_menu_press_ || hands_.touching()) return;
    if (auto button = wanted_button(world)) {
        hands_.tap_at(button->point);
        next_menu_press_ = frame_ + kMenuPatience;
    }
}

void AutoplayBot::fight(engine::World& world) {
    const FightMove move = brain_.think(look_at_fight(world));
    hands_.hold(move.hold);
    if (move.punch) hands_.tap(engine::Key::Z);
    if (move.kick) hands_.tap(engine::Key::X);
    if (move.air_strike) hands_.tap(engine::Key::A);
    if (move.medic_pack) hands_.tap(engine::Key::S);
}

void AutoplayBot::tick(engine::World& world) {
    ++frame_;
    auto* input = world.service<engine::Input>();
    if (!input) return;
    // A panel over the fight (start, tutorial, outcome) comes first; behind
    // the start panel the fighter stands frozen.
    if (menu_button_in_sight(world)) {
        hands_.hold({});
        press_menu_button(world);
    } else if (world.find_with_tag("Player") && world.time().time_scale() > 0) {
        fight(world);
    }
    hands_.send(input->script());
}

void AutoplayBot::watch(engine::World& world) {
    const std::size_t known = levels_.results().size();
    levels_.watch(world);
    if (levels_.results().size() == known && frame_ != 1) return;
    levels_.report(world.report());
    if (const auto* prefs = world.service<engine::PreferencesStore>())
        world.report().set("levels_unlocked", prefs->get_int(kravok::pref::levels_unlocked));
}

}  // namespace app
