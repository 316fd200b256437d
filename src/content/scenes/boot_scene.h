#pragma once
// The boot scene (build index 0): the title, the consent question, the
// loading panel with the fake progress bar, and the release-date checker.

namespace engine {
class World;
}

namespace content {

void build_boot_scene(engine::World& world);

}  // namespace content
