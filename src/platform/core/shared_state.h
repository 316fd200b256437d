#pragma once
// Shared state: the game's statics (GameManager::is_game_ended,
// EnemyManager::enemyList, the input events, ...) live for the run and are
// shared by every world of the process, while a test process makes many
// worlds one after another. So every class that keeps statics defines them
// in its .cpp and, beside them, one reset that puts them back as a fresh
// process has them:
//
//     decltype(GameManager::is_game_ended) GameManager::is_game_ended;
//     static const engine::SharedStateReset gamemanager_shared_state([] {
//         GameManager::is_game_ended = false;
//     });
//
// The reset runs once when the program starts, which gives the statics
// their first values (the reset is their one home), and again from
// reset_shared_state(), which a World calls when it is torn down: the next
// world, or the next test, starts as the first one did. Defining the
// statics in that .cpp, not inline in the header, is what makes it sure:
// code that uses a static links the file, and with it the reset.
//
// A class whose statics are private holds its reset as a private static
// member instead (`static const engine::SharedStateReset shared_state_;`),
// so that the reset may touch them.
//
// Statics that are Refs would turn null with their objects anyway, but are
// reset all the same. Singleton<T>'s instance (a Ref in a template) is the
// one static left to that.

namespace engine {

class SharedStateReset {
  public:
    // Runs `reset` now and on every reset_shared_state().
    explicit SharedStateReset(void (*reset)());
    SharedStateReset(const SharedStateReset&) = delete;
    SharedStateReset& operator=(const SharedStateReset&) = delete;
};

// Every registered reset, in the order they were registered.
void reset_shared_state();

}  // namespace engine
