#pragma once
// What the bot's levels came to: for every level played, its number,
// whether it was won, how long the fight took and the hit points the
// fighter lost (the curve of difficulty a full run draws), and the coins
// the level paid. It watches the level scene as a spectator would: the
// fighter's health bar, the level's end and the coin count.

#include <string>
#include <vector>

namespace engine {
class RunReport;
class World;
}  // namespace engine

namespace app {

struct LevelResult {
    int level = 0;
    bool won = false;
    double seconds = 0;  // of game time, from the fighter's arrival to the end
    int hp_lost = 0;     // every blow counted, healing not subtracted
    int coins_paid = 0;  // the balance's rise from the level's start until the scene closed
};

class LevelLog {
  public:
    // Called once a frame, after the world has stepped. True when the
    // results changed: a level ended, or its pay arrived.
    bool watch(engine::World& world);

    const std::vector<LevelResult>& results() const { return results_; }
    int levels_won() const;
    // "level,won,seconds,hp_lost,coins_paid" and a row a level.
    std::string csv() const;
    // levels_won and a "levels" list, into the run's summary.
    void report(engine::RunReport& report) const;

  private:
    bool playing_ = false;  // a level runs and has not ended
    bool ended_ = false;    // this level's outcome is written
    float last_load_time_ = 0;
    double started_at_ = 0;
    int last_hp_ = 0;
    int coins_at_start_ = 0;
    LevelResult current_;
    std::vector<LevelResult> results_;
};

}  // namespace app
