#include "effects/time_to_live.h"

namespace kravok {

void TimeToLive::register_messages(engine::MessageTable& t) {
    t.on("DestroyGO", &TimeToLive::DestroyGO);
}

void TimeToLive::start() {
    invoke("DestroyGO", LifeTime);
}

void TimeToLive::DestroyGO() {
    world().destroy(&game_object());
}

}  // namespace kravok
