#pragma once
// Pre-placed enemies woken one wave at a time as the fighter walks from area
// to area. All wave enemies sleep from the start; the current wave's are
// woken; when its last enemy is gone the cleared area turns into a trigger
// that wakes the next wave when the fighter walks into it, and the hand
// pointer prompts the player on.
//
// An enemy that dies leaves its wave through EnemyActions::OnUnitDestroy.
// An enemy that never dies but is removed (a kill box deletes it) counts as
// gone too: every frame the waves drop entries whose object no longer
// exists, so a wave can never wait for ever on an enemy that is not there.

#include <string>
#include <vector>

#include "combat/waves/enemy_wave.h"
#include "platform/core/engine.h"

namespace kravok {

class GameManager;

class EnemyWaveSystem : public engine::Component {
  public:
    // How many enemies engage at once (EnemyManager reads it).
    int MaxAttackers = 3;
    std::vector<EnemyWave> EnemyWaves;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 1.5f;
    bool loadNewLevel = false;
    std::string levelName;
    engine::Ref<GameManager> game_manager_script;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void start() override;
    void update() override;

    void StartNewWave();
    void UpdateAreaColliders();
    void onUnitDestroy(engine::GameObject* g);
    bool allWavesCompleted() const;
    void SetEnemyTactics();
    void DisableAllEnemies();
    void make_game_win();
    engine::Sequence LevelComplete();

  private:
    // The current wave is cleared: on to the next one.
    void advance_after_clear();
    // Drops entries of objects that no longer exist (see the header note).
    void drop_removed_enemies();
};

}  // namespace kravok
