#pragma once
// The scenes of start-up and scene loading registered by build index: the
// boot scene (0), the "main_menu" (1) and the level scene "1" (2); the ad
// settings "AdSettingsData"; the coin line of the run summary.

namespace engine {
class World;
}

namespace content {

void register_progress_content(engine::World& world);

}  // namespace content
