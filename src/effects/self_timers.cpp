#include "effects/self_timers.h"

namespace kravok {

void diable_after::register_messages(engine::MessageTable& t) {
    t.on("disable", &diable_after::disable);
}

void diable_after::on_enable() {
    // A notice shown again before its time ran out gets its whole time anew.
    cancel_invoke("disable");
    invoke("disable", disable_after);
}

void diable_after::disable() {
    game_object().set_active(false);
}

void disbale_parent::start() {
    transform().set_parent(nullptr, true);
}

void destroy_after::start() {
    world().destroy(&game_object(), static_cast<float>(destroy_time));
}

}  // namespace kravok
