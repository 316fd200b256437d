#pragma once
// The real mouse for tests of the UI: SDL's own motion event, as a window
// sends it, read by the input service like any other.

#include <SDL.h>
#include <gtest/gtest.h>

namespace ui_test {

inline void move_mouse(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace ui_test
