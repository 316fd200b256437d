#pragma once
// How the bot fights: it walks up beside the nearest enemy at its depth,
// turns to face it and chains punches into a kick; it holds block while an
// enemy next to it winds up a blow; it picks up a weapon lying close by
// when its hands are empty and nobody is near, and walks over a health
// pack when hurt. It calls an air strike on a crowd and takes a medic pack
// when badly hurt, while it has them. With nobody left in sight it walks
// on, to the right of the screen, where the next wave waits, and back from
// the stage's end. Walking that gets nowhere (a crate, another unit in the
// way) becomes a detour, each time another way.

#include <set>

#include "app/autoplay/bot_eyes.h"
#include "platform/input/input.h"

namespace app {

struct FightMove {
    std::set<engine::Key> hold;  // arrow keys and block
    bool punch = false;
    bool kick = false;
    bool air_strike = false;
    bool medic_pack = false;
};

class FightBrain {
  public:
    FightMove think(const FightView& view);

  private:
    // Walking, blows and blocks.
    FightMove next_move(const FightView& view);
    FightMove walk_to(const engine::Vec3& from, const engine::Vec3& to) const;
    FightMove strike(const SeenUnit& me, const SeenUnit& target);
    // An air strike or a medic pack, when the fight calls for one.
    void use_items(const FightView& view, FightMove& move);
    // Walking that gets nowhere turns into a detour.
    void go_round_obstacles(const engine::Vec3& position, FightMove& move);
    int frame_ = 0;
    int last_item_frame_ = -1000000;
    engine::Vec3 walk_start_;
    int walk_start_frame_ = 0;
    int detour_frames_ = 0;
    engine::Key detour_key_ = engine::Key::Left;
    unsigned detours_ = 0;
    bool wandering_ = false;  // nobody in sight: walking to find the next wave
    engine::Key onwards_key_ = engine::Key::Right;
    int blows_ = 0;  // blows of the running chain
    int block_frames_ = 0;
    int block_cooldown_ = 0;
};

}  // namespace app
