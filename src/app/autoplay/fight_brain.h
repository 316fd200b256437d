#pragma once
// How the bot fights: it walks up beside the nearest enemy at its depth,
// at a kick's length, turns to face it and chains kicks (a weapon in hand
// is swung instead); it turns to an enemy winding up a blow at it and
// holds block, and strikes back while the blow recovers; it picks up a weapon lying close by
// when its hands are empty and nobody is near, and walks over a health
// pack when hurt. It calls an air strike on a crowd and takes a medic pack
// when badly hurt, while it has them. With nobody left in sight it walks
// on along the middle of the street, to the right of the screen, where the
// next wave waits, and back from the stage's end. Walking that gets nowhere
// (a crate, another unit in the way) becomes a detour, each time another way.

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
    FightMove strike(const SeenUnit& me, const SeenUnit& target, bool armed);
    // An enemy close by winding up a blow at the fighter, if any.
    const SeenUnit* blow_coming(const FightView& view) const;
    // An air strike or a medic pack, when the fight calls for one.
    void use_items(const FightView& view, FightMove& move);
    // Walking that gets nowhere turns into a detour.
    void go_round_obstacles(const engine::Vec3& position, FightMove& move);
    int block_streak_ = 0;    // frames the block has been held
    int counter_frames_ = 0;  // frames left of striking back
    int calm_frames_ = 0;     // frames since the last block
    int frame_ = 0;
    int last_item_frame_ = -1000000;
    engine::Vec3 walk_start_;
    int walk_start_frame_ = 0;
    int detour_frames_ = 0;
    engine::Key detour_key_ = engine::Key::Left;
    unsigned detours_ = 0;
    int wander_stops_ = 0;  // stops at one place while walking on
    float wander_stop_x_ = 0;
    bool wandering_ = false;  // nobody in sight: walking to find the next wave
    engine::Key onwards_key_ = engine::Key::Right;
};

}  // namespace app
