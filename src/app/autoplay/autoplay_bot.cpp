#include "app/autoplay/autoplay_bot.h"

#include "app/autoplay/bot_eyes.h"
#include "combat/input/control_bindings.h"
#include "content/tuning/level_data.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"

namespace app {
namespace {

// Frames a screen gets to answer a press before the bot looks again.
constexpr int kMenuPatience = 30;

}  // namespace

bool AutoplayBot::press_menu_button(engine::World& world) {
    MenuView view;
    view.scene = world.scenes().active_name();
    view.buttons = visible_buttons(world);
    // The last level won, its result on the screen: the game is played out.
    const auto& results = levels_.results();
    if (view.scene == kravok::scene::level && !results.empty() && results.back().won &&
        results.back().level == content::kLevelCount && find_button(view.buttons, "HOME")) {
        finished_ = true;
        return false;
    }
    if (const auto* prefs = world.service<engine::PreferencesStore>())
        view.coins = prefs->get_int(kravok::pref::total_coins);
    const auto button = menu_.choose(view);
    if (!button) return false;
    hands_.hold({});
    hands_.tap_at(button->point);
    next_menu_press_ = frame_ + kMenuPatience;
    return true;
}

void AutoplayBot::fight(engine::World& world) {
    const FightMove move = brain_.think(look_at_fight(world));
    // The brain thinks in the default keys; the hands press the ones the
    // player has bound in their place.
    kravok::ControlBindings keys = kravok::ControlBindings::defaults();
    if (const auto* prefs = world.service<engine::PreferencesStore>())
        keys = kravok::stored_bindings(*prefs);
    std::set<engine::Key> hold;
    for (engine::Key k : move.hold) hold.insert(keys.in_place_of(k));
    hands_.hold(std::move(hold));
    if (move.punch) hands_.tap(keys.key(kravok::ControlAction::Punch));
    if (move.kick) hands_.tap(keys.key(kravok::ControlAction::Kick));
    if (move.air_strike) hands_.tap(keys.key(kravok::ControlAction::AirStrike));
    if (move.medic_pack) hands_.tap(keys.key(kravok::ControlAction::MedicPack));
}

void AutoplayBot::tick(engine::World& world) {
    ++frame_;
    auto* input = world.service<engine::Input>();
    if (!input) return;
    // A screen over the fight (start, tutorial, outcome) comes first, and
    // gets its time to answer; behind the start panel the fighter stands
    // frozen.
    const bool waiting = frame_ < next_menu_press_ || hands_.touching();
    const bool fighting = world.find_with_tag("Player") && world.time().time_scale() > 0;
    if (waiting || (!press_menu_button(world) && !fighting))
        hands_.hold({});
    else if (fighting && frame_ >= next_menu_press_)
        fight(world);
    hands_.send(input->script());
}

void AutoplayBot::watch(engine::World& world) {
    if (!levels_.watch(world) && frame_ != 1) return;
    levels_.report(world.report());
    if (const auto* prefs = world.service<engine::PreferencesStore>())
        world.report().set("levels_unlocked", prefs->get_int(kravok::pref::levels_unlocked));
}

}  // namespace app
