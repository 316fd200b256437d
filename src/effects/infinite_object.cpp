#include "effects/infinite_object.h"

#include "platform/core/shared_state.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(infinite_object::objCreated) infinite_object::objCreated;
static const engine::SharedStateReset infinite_object_shared_state([] {
    infinite_object::objCreated = false;
});

void infinite_object::awake() {
    if (objCreated) {
        world().destroy(&game_object());
        return;
    }
    world().dont_destroy_on_load(game_object());
    objCreated = true;
}

}  // namespace kravok
