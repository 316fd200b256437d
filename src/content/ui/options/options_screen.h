#pragma once
// The options screen: a full-screen layer with a card of two pages, sound
// and screen (music and sound switches and volumes, fullscreen, window
// size, vsync) and controls (a key and a pad button for every action; not
// on a touch-only device), and BACK. Built hidden under a canvas; the main menu's settings panel
// and a level's pause card each have an OPTIONS button that opens it.

#include "platform/input/device_kind.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace kravok {
class options_menu;
}

namespace content {

// `with_controls`: the CONTROLS page (and the tabs between the pages),
// there only where there are keys or pads to remap; a touch-only device
// (a phone) has the one page.
kravok::options_menu& build_options_screen(engine::World& world, engine::Transform& canvas,
                                           bool with_controls = !engine::kTouchOnlyDevice);

}  // namespace content
