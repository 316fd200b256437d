#include "app/platform_services.h"

#include "platform/core/world.h"

namespace app {

// The order matters: services run in the order added, so input comes first
// (the UI reads its pointers), physics and animation in the middle, and
// drawing last.
void install_services(engine::World& world, const CommandLine& options) {
    (void)world;
    (void)options;
}

}  // namespace app
