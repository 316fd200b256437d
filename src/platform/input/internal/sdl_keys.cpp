/*
 * Translates an SDL key code into the engine's Key, first by offset within three contiguous runs
 * and then through a switch for the single keys.
 */
#include "platform/input/internal/sdl_keys.h"

#include <SDL_keycode.h>

namespace engine {

Key key_from_sdl(std::int32_t code) {
    // Key must keep A to Z contiguous and in order: 'd' lies 3 past SDLK_a, so it becomes A + 3,
    // Key::D.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    // Top-row digits only; keypad digits have other codes and end as Unknown.
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        // Both Enter keys share one Key, so the game cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // A phone's back button: the menus answer it as they answer Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        // F13 and up land here too; InputState's queries answer false for Unknown.
        default:
            return Key::Unknown;
    }
}

}  // namespace engine
