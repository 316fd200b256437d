/*
 * Registers the three scenes, each as a name, a build index, a builder and a list of preparation
 * steps, then the ad settings and the progress report service. No scene is built here; the entries
 * only hold functions for later.
 */
#include "content/scenes/progress_content.h"

#include <string>

#include "ads/ad_settings_file.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/ui/house_ads_ui.h"
#include "platform/core/world.h"
#include "progress/progress_report.h"
#include "progress/scene_names.h"

namespace content {

void register_progress_content(engine::World& world) {
    auto& scenes = world.scenes();
    // The empty last field means that boot has no preparation steps.
    scenes.register_scene({std::string(kravok::scene::boot), 0, build_boot_scene, {}});
    // The menu's house-ad pictures are drawn while the boot's progress bar runs.
    scenes.register_scene({std::string(kravok::scene::main_menu), 1, build_main_menu_scene,
                           house_ad_art_preparation()});
    // The step list is made once, here, but its steps read level_no when they run, so they prepare
    // the level chosen by then.
    scenes.register_scene(
        {std::string(kravok::scene::level), 2, build_level_scene, level_screen_preparation()});

    kravok::register_ad_settings(world.resources());

    world.add_service<kravok::ProgressReport>();
}

}  // namespace content
