#pragma once

#include "app/command_line.h"

namespace app {

// Builds the world, enters the start scene and runs frames until the
// player quits or --frames runs out. Returns the process exit code.
int run_game(const CommandLine& options);

}  // namespace app
