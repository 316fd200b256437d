/*
 * Keeps one table of actions as the source of ids, labels and defaults, and moves bindings between
 * that table, the two arrays of a ControlBindings and the preferences store. Loading lays the
 * valid stored entries over the defaults, then checks keys and pad buttons separately for
 * duplicates. Rebinding swaps within one array, so a set without duplicates stays that way. An
 * action's enum value doubles as its position in the table and in both arrays.
 */
#include "combat/input/control_bindings.h"

#include <algorithm>
#include <cctype>

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

using engine::Key;
namespace pad = engine::pad;

// Rows must stand in the enum's order, because control_action() takes a row by the enum's value
// without searching. The default keys must differ from one another, and so must the default
// buttons: the fallback in stored_bindings() relies on it.
constexpr std::array<ControlActionInfo, kControlActionCount> kActions{{
    {ControlAction::MoveLeft, "left", "MOVE LEFT", Key::Left, pad::DpadLeft},
    {ControlAction::MoveRight, "right", "MOVE RIGHT", Key::Right, pad::DpadRight},
    {ControlAction::MoveUp, "up", "MOVE IN", Key::Up, pad::DpadUp},
    {ControlAction::MoveDown, "down", "MOVE OUT", Key::Down, pad::DpadDown},
    {ControlAction::Punch, "punch", "PUNCH", Key::Z, pad::X},
    {ControlAction::Kick, "kick", "KICK", Key::X, pad::Y},
    {ControlAction::Jump, "jump", "JUMP", Key::Space, pad::A},
    {ControlAction::Block, "block", "BLOCK", Key::C, pad::B},
    {ControlAction::AirStrike, "air_strike", "AIR STRIKE", Key::A, pad::LeftShoulder},
    {ControlAction::MedicPack, "medic_pack", "MEDIC PACK", Key::S, pad::RightShoulder},
    {ControlAction::Pause, "pause", "PAUSE", Key::Escape, pad::Start, true},
}};

// The pad's buttons as pad_buttons.h numbers them.
constexpr std::array<std::string_view, pad::kButtonCount> kPadCaptions{
    "A",       "B",  "X",  "Y",    "BACK",   "GUIDE",  "START",  "L-STICK",
    "R-STICK", "LB", "RB", "D-UP", "D-DOWN", "D-LEFT", "D-RIGHT"};

// Takes the array by value, so sorting, which brings equal values side by side, leaves the
// caller's order by action intact.
template <class T>
bool has_duplicates(std::array<T, kControlActionCount> values) {
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) != values.end();
}

void note_problem(std::vector<std::string>* problems, std::string line) {
    if (problems) problems->push_back(std::move(line));
}

}  // namespace

std::span<const ControlActionInfo> control_actions() {
    return kActions;
}

const ControlActionInfo& control_action(ControlAction action) {
    return kActions[static_cast<std::size_t>(action)];
}

bool bindable_key(Key key) {
    return key != Key::Unknown && key != Key::Escape && key != Key::F11 && key != Key::F12 &&
           static_cast<int>(key) > 0 && static_cast<int>(key) < static_cast<int>(Key::Count);
}

bool bindable_pad_button(int button) {
    return button >= 0 && button < static_cast<int>(kPadCaptions.size()) && button != pad::Back &&
           button != pad::Guide;
}

ControlBindings ControlBindings::defaults() {
    ControlBindings b;
    for (const ControlActionInfo& a : kActions) {
        b.keys_[index(a.action)] = a.key;
        b.pads_[index(a.action)] = a.pad_button;
    }
    return b;
}

bool ControlBindings::bind_key(ControlAction action, Key key) {
    // Escape is refused as a new key and Pause is refused as an action, so no swap can take Escape
    // away from Pause.
    if (!bindable_key(key) || control_action(action).key_fixed) return false;
    const Key before = keys_[index(action)];
    // With the defaults, binding Punch to X finds Kick on X and gives it Z, then Punch takes X.
    // Binding an action to the key it already has changes nothing and still returns true.
    for (Key& k : keys_) {
        if (k == key) k = before;
    }
    keys_[index(action)] = key;
    return true;
}

bool ControlBindings::bind_pad_button(ControlAction action, int button) {
    if (!bindable_pad_button(button)) return false;
    const int before = pads_[index(action)];
    // Pause has no fixed button, so it can be swapped: giving Jump the default Start button moves
    // Pause to A.
    for (int& b : pads_) {
        if (b == button) b = before;
    }
    pads_[index(action)] = button;
    return true;
}

Key ControlBindings::in_place_of(Key default_key) const {
    // Searches the defaults, not the current keys: once Punch and Kick have been swapped, asking
    // for Z finds Punch's row and returns X.
    for (const ControlActionInfo& a : kActions) {
        if (a.key == default_key) return keys_[index(a.action)];
    }
    return default_key;
}

ControlBindings stored_bindings(const engine::PreferencesStore& prefs,
                                std::vector<std::string>* problems) {
    ControlBindings b = ControlBindings::defaults();
    // Entries are collected in this copy while b keeps the defaults, so a device that fails the
    // duplicate check needs no undoing.
    ControlBindings stored = b;
    for (const ControlActionInfo& a : kActions) {
        const std::string key_entry = pref::key_binding(a.id);
        if (!a.key_fixed && prefs.has_key(key_entry)) {
            const std::string name = prefs.get_string(key_entry);
            const Key key = engine::key_from_name(name);
            if (prefs.kind(key_entry) == engine::PrefKind::String && bindable_key(key))
                stored.keys_[ControlBindings::index(a.action)] = key;
            else
                note_problem(problems, "\"" + key_entry + "\" names no key that can be bound; " +
                                           std::string(engine::key_name(a.key)) + " is used");
        }
        const std::string pad_entry = pref::pad_binding(a.id);
        if (prefs.has_key(pad_entry)) {
            const int button = prefs.get_int(pad_entry, -1);
            if (prefs.kind(pad_entry) == engine::PrefKind::Int && bindable_pad_button(button))
                stored.pads_[ControlBindings::index(a.action)] = button;
            else
                note_problem(problems, "\"" + pad_entry +
                                           "\" is no pad button that can be bound; " +
                                           pad_caption(a.pad_button) + " is used");
        }
    }
    // Single valid entries can still collide with a default: if only Kick is stored, as Z, Punch
    // keeps its default Z and all keys fall back. The pad buttons are judged on their own and may
    // still be taken.
    if (has_duplicates(stored.keys_))
        note_problem(problems, "two actions are stored on one key; the default keys are used");
    else
        b.keys_ = stored.keys_;
    if (has_duplicates(stored.pads_))
        note_problem(problems,
                     "two actions are stored on one pad button; the default buttons are used");
    else
        b.pads_ = stored.pads_;
    return b;
}

void store_bindings(engine::PreferencesStore& prefs, const ControlBindings& bindings) {
    prefs.transaction([&] {
        for (const ControlActionInfo& a : kActions) {
            // A fixed key is not written, as loading would ignore it; its pad button is stored
            // like the others.
            if (!a.key_fixed)
                prefs.set_string(pref::key_binding(a.id), engine::key_name(bindings.key(a.action)));
            prefs.set_int(pref::pad_binding(a.id), bindings.pad_button(a.action));
        }
    });
}

std::string key_caption(Key key) {
    std::string name(engine::key_name(key));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string pad_caption(int button) {
    // Checks only the range, so Back and Guide have captions although they cannot be bound.
    if (button < 0 || button >= static_cast<int>(kPadCaptions.size())) return "?";
    return std::string(kPadCaptions[static_cast<std::size_t>(button)]);
}

}  // namespace kravok
