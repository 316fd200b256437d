// SDL's subsystems stay started exactly as long as an owner holds them,
// through moves, and nested owners of one subsystem do not stop it early.
#include "platform/internal/sdl_owned.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

bool events_running() {
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

TEST(SdlSubsystems, StartedWhileOwnedThroughMovesAndNesting) {
    ASSERT_FALSE(events_running());
    {
        engine::sdl::Subsystems outer(SDL_INIT_EVENTS);
        ASSERT_TRUE(outer);
        EXPECT_EQ(outer.started(), static_cast<std::uint32_t>(SDL_INIT_EVENTS));
        {
            engine::sdl::Subsystems inner(SDL_INIT_EVENTS);
            engine::sdl::Subsystems moved = std::move(inner);
            EXPECT_FALSE(inner);  // the moved-from owner gives nothing back
            EXPECT_TRUE(moved);
        }
        EXPECT_TRUE(events_running());  // the outer owner still holds it

        engine::sdl::Subsystems replaced(SDL_INIT_EVENTS);
        replaced = engine::sdl::Subsystems();  // gives its start back at once
        EXPECT_TRUE(events_running());
    }
    EXPECT_FALSE(events_running());
}

}  // namespace
