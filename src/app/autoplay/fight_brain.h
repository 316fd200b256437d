#pragma once
// How the bot fights: it walks up beside the nearest enemy at its depth,
// turns to face it and chains punches into a kick; it holds block while an
// enemy next to it winds up a blow; it picks up a weapon lying close by
// when its hands are empty and nobody is near, and walks over a health
// pack when hurt. With nobody left in sight it walks on, to the right of
// the screen, where the next wave waits.

#include <set>

#include "app/autoplay/bot_eyes.h"
#include "platform/input/input.h"

namespace app {

struct FightMove {
    std::set<engine::Key> hold;  // arrow keys and block
    bool punch = false;
    bool kick = false;
};

class FightBrain {
  public:
    FightMove think(const FightView& view);

  private:
    FightMove walk_to(const engine::Vec3& from, const engine::Vec3& to) const;
    FightMove strike(const SeenUnit& me, const SeenUnit& target);
    int frame_ = 0;
    int blows_ = 0;  // blows of the running chain
    int block_frames_ = 0;
    int block_cooldown_ = 0;
};

}  // namespace app
