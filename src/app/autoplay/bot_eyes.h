#pragma once
// The bot's eyes: what a player would see on the screen this frame, read
// from the world without touching it. Buttons are found by the caption a
// player reads or the name a designer gave them, and only where a finger
// would reach them (active, interactable, on top at their centre).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/units/direction.h"
#include "combat/units/unit_state.h"
#include "platform/core/math/vec.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct SeenButton {
    std::string name;     // the button's object name
    std::string caption;  // the text on it, if any
    engine::Vec2 point;   // its centre in window pixels
};

// The names the eyes give an immediate-mode screen's buttons, which have
// none of their own: its way back, and every other.
inline constexpr std::string_view kGuiBackName = "gui back";
inline constexpr std::string_view kGuiButtonName = "gui button";

// Every button a tap would press now, in the order the screen draws them.
std::vector<SeenButton> visible_buttons(engine::World& world);

// The first visible button whose caption or name is `label` (ignoring case).
std::optional<SeenButton> find_button(const std::vector<SeenButton>& buttons,
                                      std::string_view label);

struct SeenUnit {
    engine::Vec3 position;
    kravok::UNITSTATE state = kravok::UNITSTATE::IDLE;
    kravok::DIRECTION facing = kravok::DIRECTION::Right;
    int hp = 0;
    int max_hp = 0;
    // An enemy's blow under way: seconds since it began to wind up (its
    // swing starts over with each blow, even one straight after another);
    // -1 when it is not striking.
    float blow_seconds = -1;
};

struct SeenItem {
    engine::Vec3 position;
    bool heals = false;  // a health pack; otherwise a weapon
};

struct FightView {
    std::optional<SeenUnit> fighter;
    bool armed = false;             // the fighter carries a weapon
    std::vector<SeenUnit> enemies;  // the ones still standing
    std::vector<SeenItem> items;    // weapons and health packs lying about
    int air_strikes = 0;            // the counts on the level's two item buttons
    int medic_packs = 0;
};

FightView look_at_fight(engine::World& world);

}  // namespace app
