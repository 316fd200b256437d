#include "app/platform_services.h"

#include "platform/anim/animation_service.h"
#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/ui/gui.h"
#include "platform/ui/ui_system.h"

namespace app {
namespace {

engine::DisplayOptions display_options(const CommandLine& options) {
    engine::DisplayOptions d;
    d.headless = options.headless;
    d.width = options.window_width;
    d.height = options.window_height;
    d.screenshot_path = options.screenshot;
    // "The last frame" of a run with a known length is its frame count.
    d.screenshot_frame = options.screenshot_frame >= 1 ? options.screenshot_frame : options.frames;
    if (d.screenshot_frame == 0) d.screenshot_frame = -1;
    return d;
}

}  // namespace

// The order matters: services run in the order added, so input comes first
// (the UI reads its pointers), physics and animation in the middle, and
// drawing last.
void install_services(engine::World& world, const CommandLine& options) {
    (void)world;
    (void)options;

    // Animation, after physics and before audio and drawing: animators
    // advance on scaled time and their events reach the logic.
    world.add_service<engine::AnimationService>();

    // Drawing, last: the window and the 3D scene, the canvases, then the
    // immediate-mode passes on top.
    world.add_service<engine::Display>(display_options(options));
    world.add_service<engine::UiSystem>();
    world.add_service<engine::Gui>();
}

}  // namespace app
