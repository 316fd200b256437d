// The controls' table: a bind swaps with the action that had the key,
// what cannot be bound is refused, and what a stored value reads as.
#include "combat/input/control_bindings.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace {

using engine::Key;
using kravok::ControlAction;
using kravok::ControlBindings;
namespace pad = engine::pad;
namespace pref = kravok::pref;

// Tries the table of keys and pad buttons in memory and through a preferences store. bind_key and
// bind_pad_button swap: the action that held the wanted key takes the one given up, so a bind
// never leaves two actions on one key, and a refused bind returns false and leaves the table
// alone. stored_bindings reads a table back, falls back to defaults where stored values are no use
// and adds to problems; store_bindings writes what it reads.
TEST(ControlBindings, ABindSwapsWithTheActionThatHadTheKeyOrButton) {
    ControlBindings b = ControlBindings::defaults();
    ASSERT_TRUE(b.bind_key(ControlAction::Punch, Key::X));
    EXPECT_EQ(b.key(ControlAction::Punch), Key::X);
    EXPECT_EQ(b.key(ControlAction::Kick), Key::Z) << "kick takes the key punch gave up";
    ASSERT_TRUE(b.bind_key(ControlAction::Jump, Key::Q));
    EXPECT_EQ(b.key(ControlAction::Jump), Key::Q) << "a free key: nothing else moves";
    // in_place_of goes from a default key to the key its action has now: Space is jump's default
    // and gives Q, Z is punch's and gives X. A key that is no default comes back as it went in.
    EXPECT_EQ(b.in_place_of(Key::Space), Key::Q);
    EXPECT_EQ(b.in_place_of(Key::Z), Key::X);
    EXPECT_EQ(b.in_place_of(Key::F5), Key::F5) << "no action's default";

    ASSERT_TRUE(b.bind_pad_button(ControlAction::Block, pad::A));
    EXPECT_EQ(b.pad_button(ControlAction::Block), pad::A);
    EXPECT_EQ(b.pad_button(ControlAction::Jump), pad::B);
}

TEST(ControlBindings, WhatCannotBeBoundIsRefusedAndChangesNothing) {
    // The whole table is compared with this copy at the end, so a refused bind that moved some
    // other action would show too.
    const ControlBindings before = ControlBindings::defaults();
    ControlBindings b = before;
    for (Key k : {Key::Escape, Key::F11, Key::F12, Key::Unknown, Key::Count})
        EXPECT_FALSE(b.bind_key(ControlAction::Punch, k)) << engine::key_name(k);
    EXPECT_FALSE(b.bind_key(ControlAction::Pause, Key::P)) << "Escape always pauses";
    // -1 and kButtonCount lie just outside the range of buttons at either end.
    for (int button : {pad::Back, pad::Guide, -1, pad::kButtonCount})
        EXPECT_FALSE(b.bind_pad_button(ControlAction::Punch, button)) << button;
    EXPECT_EQ(b, before);
}

TEST(ControlBindings, WhatStoredValuesReadAs) {
    using Prefs = engine::PreferencesStore;
    struct Row {
        const char* what;
        std::function<void(Prefs&)> store;
        Key punch_key;
        int punch_pad;
        Key kick_key;
        int problems;
    };
    const Row rows[] = {
        {"nothing stored", [](Prefs&) {}, Key::Z, pad::X, Key::X, 0},
        {"bound",
         [](Prefs& p) {
             p.set_string(pref::key_binding("punch"), "q");
             p.set_int(pref::pad_binding("punch"), pad::RightStick);
         },
         Key::Q, pad::RightStick, Key::X, 0},
        {"no key of that name", [](Prefs& p) { p.set_string(pref::key_binding("punch"), "nope"); },
         Key::Z, pad::X, Key::X, 1},
        {"a key as a number", [](Prefs& p) { p.set_int(pref::key_binding("punch"), 3); }, Key::Z,
         pad::X, Key::X, 1},
        {"a key that cannot be bound",
         [](Prefs& p) { p.set_string(pref::key_binding("punch"), "f12"); }, Key::Z, pad::X, Key::X,
         1},
        {"no pad button of that number",
         [](Prefs& p) { p.set_int(pref::pad_binding("punch"), 99); }, Key::Z, pad::X, Key::X, 1},
        {"the screenshot's pad button",
         [](Prefs& p) { p.set_int(pref::pad_binding("punch"), pad::Back); }, Key::Z, pad::X, Key::X,
         1},
        {"two actions on one key: the default keys, the pad kept",
         [](Prefs& p) {
             // Either value could be bound on its own; it is the pair that clashes, and it counts
             // as one problem. Keys and pad buttons are judged apart: punch goes back to Z but
             // keeps RightStick.
             p.set_string(pref::key_binding("punch"), "q");
             p.set_string(pref::key_binding("kick"), "q");
             p.set_int(pref::pad_binding("punch"), pad::RightStick);
         },
         Key::Z, pad::RightStick, Key::X, 1},
        {"a stored pause key is not read",
         [](Prefs& p) { p.set_string(pref::key_binding("pause"), "p"); }, Key::Z, pad::X, Key::X,
         0},
    };
    for (const Row& row : rows) {
        Prefs prefs;
        row.store(prefs);
        std::vector<std::string> problems;
        const ControlBindings b = kravok::stored_bindings(prefs, &problems);
        EXPECT_EQ(b.key(ControlAction::Punch), row.punch_key) << row.what;
        EXPECT_EQ(b.pad_button(ControlAction::Punch), row.punch_pad) << row.what;
        EXPECT_EQ(b.key(ControlAction::Kick), row.kick_key) << row.what;
        // Checked for every row: whatever is stored, the pause key reads as Escape.
        EXPECT_EQ(b.key(ControlAction::Pause), Key::Escape) << row.what;
        EXPECT_EQ(static_cast<int>(problems.size()), row.problems) << row.what;
    }
}

TEST(ControlBindings, StoredAndReadBackTheSame) {
    engine::PreferencesStore prefs;
    ControlBindings b = ControlBindings::defaults();
    b.bind_key(ControlAction::MoveLeft, Key::A);  // air strike takes the left arrow
    b.bind_pad_button(ControlAction::Pause, pad::Y);
    kravok::store_bindings(prefs, b);
    EXPECT_EQ(prefs.get_string(pref::key_binding("left")), "a");
    EXPECT_EQ(prefs.get_string(pref::key_binding("air_strike")), "left");
    // Pause's key is not written, as it is fixed at Escape and a stored one is not read. The
    // tables still match, for both have Escape there.
    EXPECT_FALSE(prefs.has_key(pref::key_binding("pause")));
    EXPECT_EQ(kravok::stored_bindings(prefs), b);
}

}  // namespace
