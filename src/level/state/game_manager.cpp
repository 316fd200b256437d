#include "level/state/game_manager.h"

#include "platform/core/shared_state.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(GameManager::waves_completed) GameManager::waves_completed;
decltype(GameManager::is_game_ended) GameManager::is_game_ended;
static const engine::SharedStateReset gamemanager_shared_state([] {
    GameManager::waves_completed = false;
    GameManager::is_game_ended = false;
});

void GameManager::register_messages(engine::MessageTable& t) {
    t.on("game_win_called", &GameManager::game_win_called);
    t.on("game_lost_called", &GameManager::game_lost_called);
    t.on("call_game_end", &GameManager::call_game_end);
}

void GameManager::reset_level_state() {
    is_game_ended = false;
    waves_completed = false;
    total_enemies = -1;
}

// Both when created and when started: the wave set-up writes total_enemies
// from its own start, which comes after this one in creation order.
void GameManager::awake() {
    reset_level_state();
}
void GameManager::start() {
    reset_level_state();
}

void GameManager::update() {
    if (!waves_completed || world().find_with_tag("Enemy")) return;
    game_object().send_message_upwards("make_controls_false");
    if (engine::GameObject* player = world().find_with_tag("Player"))
        player->send_message("game_end");
    start_sequence(wait_for_animation(), "wait_for_animation");
    waves_completed = false;
}

void GameManager::game_win_called() {
    is_game_status = true;
    call_game_end();
}

void GameManager::game_lost_called() {
    is_game_status = false;
    call_game_end();
}

void GameManager::call_game_end() {
    is_game_ended = true;
    game_object().send_message_upwards("game_ended", is_game_status);
}

engine::Sequence GameManager::wait_for_animation() {
    co_await engine::wait_seconds(3.0f);
    is_game_status = true;
    call_game_end();
}

}  // namespace kravok
