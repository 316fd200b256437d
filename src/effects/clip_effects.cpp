#include "effects/clip_effects.h"

namespace kravok {

void fade::register_messages(engine::MessageTable& t) {
    t.on("fade_in", &fade::fade_in);
}

void fade::fade_in() {
    if (engine::ClipPlayer* player = anim.get()) player->cross_fade(anim_name);
}

void on_enable_anim::on_enable() {
    engine::ClipPlayer* player = anim.get();
    if (!player) return;
    player->cross_fade(anim_name);
    // Hiding the object stops the wait, so a flash shown again starts over.
    start_sequence(hide_after(player->clip_length(anim_name).value_or(0)), "hide_after");
}

engine::Sequence on_enable_anim::hide_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    game_object().set_active(false);
}

}  // namespace kravok
