/*
 * Moves the object towards its target's current position every frame and destroys it on arrival or
 * when the target reference is empty. enemy_player must therefore be set, by the get_enemy_obj
 * message or directly, before the first update, or the hint vanishes there.
 */
#include "effects/hint_mover.h"

namespace kravok {

namespace {

constexpr float kReachedDistance = 1e-5f;

}  // namespace

void hint_mover::register_messages(engine::MessageTable& t) {
    t.on("get_enemy_obj", &hint_mover::get_enemy_obj);
}

void hint_mover::get_enemy_obj(engine::GameObject* enemy_to_reach) {
    enemy_player = enemy_to_reach;
}

void hint_mover::update() {
    engine::GameObject* target = enemy_player.get();
    if (!target) {
        world().destroy(&game_object());
        return;
    }
    const float dt = world().time().delta_time();
    const engine::Vec3 goal = target->transform().position();
    // With speed 25 and a frame of 0.02 seconds the step is 0.5 units.
    transform().set_position(engine::move_towards(transform().position(), goal, speed * dt));
    transform().rotate({kTumbleDegreesPerSecond * dt, 0, 0});
    if (engine::distance(transform().position(), goal) < kReachedDistance)
        world().destroy(&game_object());
}

}  // namespace kravok
