#include "effects/hint_mover.h"

namespace kravok {

namespace {

constexpr float kReachedDistance = 1e-5f;

engine::Vec3 step_towards(engine::Vec3 from, engine::Vec3 to, float max_step) {
    const engine::Vec3 way = to - from;
    const float length = way.length();
    if (length <= max_step || length == 0) return to;
    return from + way * (max_step / length);
}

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
    transform().set_position(step_towards(transform().position(), goal, speed * dt));
    transform().rotate({kTumbleDegreesPerSecond * dt, 0, 0});
    if (engine::distance(transform().position(), goal) < kReachedDistance)
        world().destroy(&game_object());
}

}  // namespace kravok
