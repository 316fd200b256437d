#include "effects/time_to_live.h"

namespace kravok {

void TimeToLive::register_messages(engine::MessageTable& t) {
    t.on("DestroyGO", &TimeToLive::DestroyGO);
}

void TimeToLive::keep_as_spare() {
    if (!spares) return;
    if (awake_) {
        DestroyGO();
    } else {
        spare_when_awake_ = true;
    }
}

void TimeToLive::awake() {
    awake_ = true;
    if (spare_when_awake_) DestroyGO();
}

void TimeToLive::on_enable() {
    // Kept, it lives again each time it is shown; its first life runs from
    // start (unless it was put away before it ever showed).
    if (kept_) {
        kept_ = false;
        invoke("DestroyGO", LifeTime);
    }
}

void TimeToLive::start() {
    if (!is_invoking("DestroyGO")) invoke("DestroyGO", LifeTime);
}

void TimeToLive::DestroyGO() {
    if (!spares) {
        world().destroy(&game_object());
        return;
    }
    spare_when_awake_ = false;
    kept_ = true;
    cancel_invoke("DestroyGO");
    game_object().set_active(false);
    spares->emplace_back(&game_object());
}

}  // namespace kravok
