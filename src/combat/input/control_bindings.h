#pragma once
// The controls: which key and which pad button does each action of the
// fight. The table below is their one home, with each action's default;
// the player's own bindings are kept in the preferences store and set on
// the options screen. The input manager, the level's shortcut buttons, the
// help line and the autoplay bot all read them from here.
//
// Escape always pauses (and backs out of every screen), and F11 and F12
// stay the window's (fullscreen, screenshot); the pad's Back and Guide stay
// the platform's (Back is half of the screenshot combination). Everything
// else may be bound. Binding a key or button another action has swaps the
// two, so every action keeps one and no two share.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/pad_buttons.h"

namespace engine {
class PreferencesStore;
}

namespace kravok {

enum class ControlAction {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Punch,
    Kick,
    Jump,
    Block,
    AirStrike,
    MedicPack,
    Pause,
};
inline constexpr int kControlActionCount = 11;

struct ControlActionInfo {
    ControlAction action;
    std::string_view id;     // in the store's keys
    std::string_view label;  // on the options screen and the help
    engine::Key key;         // the defaults
    int pad_button;
    bool key_fixed = false;  // the key cannot be changed (pause: Escape)
};

// Every action, in the order above.
std::span<const ControlActionInfo> control_actions();
const ControlActionInfo& control_action(ControlAction action);

bool bindable_key(engine::Key key);
bool bindable_pad_button(int button);

class ControlBindings {
  public:
    static ControlBindings defaults();

    engine::Key key(ControlAction action) const { return keys_[index(action)]; }
    int pad_button(ControlAction action) const { return pads_[index(action)]; }
    // The action's new key or button; the action that had it takes the
    // one this action leaves. False (nothing changes) for one that cannot
    // be bound, or for a fixed key.
    bool bind_key(ControlAction action, engine::Key key);
    bool bind_pad_button(ControlAction action, int button);
    // The key bound in place of an action's default key (the autoplay bot
    // presses the defaults); keys that are no action's default stay.
    engine::Key in_place_of(engine::Key default_key) const;

    bool operator==(const ControlBindings&) const = default;

  private:
    friend ControlBindings stored_bindings(const engine::PreferencesStore& prefs,
                                           std::vector<std::string>* problems);
    static std::size_t index(ControlAction a) { return static_cast<std::size_t>(a); }
    std::array<engine::Key, kControlActionCount> keys_{};
    std::array<int, kControlActionCount> pads_{};
};

// The stored bindings, checked: an entry that is absent, of the wrong kind
// or not bindable is that action's default; when two actions end up on one
// key (or button), that device's bindings are all the defaults. What was
// wrong goes to `problems`, one line each, when given.
ControlBindings stored_bindings(const engine::PreferencesStore& prefs,
                                std::vector<std::string>* problems = nullptr);
// Writes all of them in one transaction.
void store_bindings(engine::PreferencesStore& prefs, const ControlBindings& bindings);

// What the screens call them: "Z", "SPACE", "LEFT"; "A", "LB", "START".
std::string key_caption(engine::Key key);
std::string pad_caption(int button);

}  // namespace kravok
