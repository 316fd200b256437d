/*
 * Checks the translations around Key: to and from the names used in settings, and from SDL key
 * codes. Each is a plain lookup without state, and whatever it does not know must come out as
 * Key::Unknown or the name "unknown".
 */
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include "platform/input/input.h"
#include "platform/input/internal/sdl_keys.h"

namespace engine {
namespace {

// Walks the values up to Key::Count, so a key added before Count is covered here without a new
// case. Two keys sharing a name would fail, since a name leads back to only one of them.
TEST(KeyNames, EveryKeyRoundTripsThroughItsName) {
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        Key k = static_cast<Key>(i);
        EXPECT_EQ(key_from_name(key_name(k)), k) << key_name(k);
    }
}

TEST(KeyNames, SettingsSpellings) {
    struct Case {
        const char* name;
        Key key;
    };
    // Upper and lower case are treated alike, and spaces around a name are dropped.
    const Case cases[] = {
        {"left", Key::Left},
        {"Z", Key::Z},
        {" space ", Key::Space},
        {"F11", Key::F11},
        {"0", Key::Num0},
        {"left shift", Key::LeftShift},
        {"Right Ctrl", Key::RightCtrl},
    };
    for (const Case& c : cases) EXPECT_EQ(key_from_name(c.name), c.key) << c.name;
}

// Names come from hand-edited settings: anything unexpected is Unknown.
TEST(KeyNames, MalformedNamesAreUnknown) {
    // Spaces inside a name do count, so a doubled or misplaced one spoils it. The text with a zero
    // byte is built with its length, as otherwise it would end at the zero and become the valid
    // name "a".
    const std::string cases[] = {"",
                                 "   ",
                                 "unknown",
                                 "leftt",
                                 "left  shift",
                                 "f13",
                                 "10",
                                 std::string("a\0", 2),
                                 "\xff\xfe",
                                 std::string(5000, 'a'),
                                 "spa ce"};
    for (const std::string& name : cases) EXPECT_EQ(key_from_name(name), Key::Unknown) << name;
    EXPECT_EQ(key_name(static_cast<Key>(-3)), "unknown");
    EXPECT_EQ(key_name(Key::Count), "unknown");
}

TEST(SdlKeys, LayoutKeyCodesMapToGameKeys) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // These are layout key codes, not positions on the keyboard. The keypad's Enter shares
    // Key::Return, and keys the game has no value for, such as F13, give Unknown.
    const Case cases[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_x, Key::X},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_F1, Key::F1},
        {SDLK_F11, Key::F11},
        {SDLK_F12, Key::F12},
        {SDLK_SPACE, Key::Space},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_LEFT, Key::Left},
        {SDLK_DOWN, Key::Down},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_F13, Key::Unknown},
        {SDLK_CAPSLOCK, Key::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(key_from_sdl(c.code), c.key) << SDL_GetKeyName(c.code);
}

}  // namespace
}  // namespace engine
