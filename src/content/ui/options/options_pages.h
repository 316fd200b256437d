#pragma once
// The options screen's pages, each built under the card round `centre`.

#include "options/options_menu.h"
#include "platform/core/math/vec.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace kravok {
class controls_capture;
}

namespace content::options {

struct PageArea {
    engine::World& world;
    engine::Transform& card;
    engine::Vec2 centre;
};

// Music and sound: switch and volume; the window: fullscreen, size, vsync.
kravok::options_menu::Page build_sound_page(const PageArea& area);
// A key and a pad button for every action, and the reset to the defaults.
kravok::options_menu::Page build_controls_page(const PageArea& area,
                                               kravok::controls_capture& capture);

}  // namespace content::options
