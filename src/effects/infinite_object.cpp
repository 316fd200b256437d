#include "effects/infinite_object.h"

namespace kravok {

void infinite_object::awake() {
    if (objCreated) {
        world().destroy(&game_object());
        return;
    }
    world().dont_destroy_on_load(game_object());
    objCreated = true;
}

}  // namespace kravok
