#pragma once
// The engine services a running game gets, in the order the world calls them.

#include "app/command_line.h"

namespace engine {
struct DisplayOptions;
class World;
}  // namespace engine

namespace app {

void install_services(engine::World& world, const CommandLine& options);

// The window a run opens: the command line's, or for a windowed run without
// --window the one the player chose on the options screen (the world's
// preferences store must be installed).
engine::DisplayOptions display_options(const engine::World& world, const CommandLine& options);

}  // namespace app
