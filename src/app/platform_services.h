#pragma once
// The engine services a running game gets, in the order the world calls them.

#include "app/command_line.h"

namespace engine {
class World;
}

namespace app {

void install_services(engine::World& world, const CommandLine& options);

}  // namespace app
