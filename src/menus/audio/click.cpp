#include "menus/audio/click.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kravok {

void send_click(engine::World& world) {
    // The main camera by its tag: the bank sits on the camera object even
    // when the camera component itself is switched off.
    if (engine::GameObject* cam = world.find_with_tag("MainCamera")) cam->send_message("Click");
}

}  // namespace kravok
