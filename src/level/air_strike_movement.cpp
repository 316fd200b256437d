/*
 * Flies an aircraft past the player's position and strikes the tagged targets once. awake() fixes
 * both ends of the flight and schedules make_runable(), whose flag lets update() move the object
 * and, on the first such frame, start the strike sequence. Flight and strikes then run side by
 * side.
 */
#include "level/air_strike_movement.h"

namespace kravok {

void air_strike_movement::register_messages(engine::MessageTable& t) {
    t.on("make_runable", &air_strike_movement::make_runable);
}

void air_strike_movement::awake() {
    if (engine::GameObject* player = world().find_with_tag("Player")) {
        player_trans = player;
        // The heading depends on the rotation the object was made with, so it is read before
        // look_at() changes that.
        const engine::Vec3 d = transform().inverse_transform_direction(engine::Vec3::forward());
        const engine::Vec3 at = player->transform().position();
        start_pos = at - d * kStartBehind;
        final_pos = at + d * kEndAhead;
        transform().set_position(start_pos);
        transform().look_at(at);
        if (engine::GameObject* radio = world().find_with_tag("interactive_sound"))
            radio->send_message("play_request_air_support");
        invoke("make_runable", kTakeOffDelay);
    } else {
        engine::log_info("Player not found");
    }
    world().destroy(&game_object(), kLifetime);
}

void air_strike_movement::make_runable() {
    can_move = true;
}

void air_strike_movement::update() {
    if (!can_move || !player_trans.get()) return;
    transform().set_position(engine::move_towards(transform().position(), final_pos,
                                                  kSpeed * world().time().delta_time()));
    // The move above repeats each frame, while the target list is taken and the sequence started
    // once.
    if (call_destruction) return;
    call_destruction = true;
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (engine::GameObject* o : world().find_all_with_tag(target_tag)) targets.emplace_back(o);
    start_sequence(strike(std::move(targets)), "strike");
}

// Taken by value because the sequence outlives the update() call that starts it.
engine::Sequence air_strike_movement::strike(std::vector<engine::Ref<engine::GameObject>> targets) {
    for (const auto& target : targets) {
        // One destroyed since the list was taken is skipped.
        if (engine::GameObject* o = target.get()) o->send_message("die_with_air_strike");
        co_await engine::wait_seconds(kBetweenStrikes);
    }
}

}  // namespace kravok
