#include "app/autoplay/fight_brain.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace app {
namespace {

using engine::Key;
using engine::Vec3;
using kravok::DIRECTION;
using kravok::UNITSTATE;

// Where the bot stands to strike: this far beside the enemy along the fight
// line, at its depth. A kick reaches that far; an enemy's own blows reach
// less, so it has to step in and be kicked first.
constexpr float kStrikeDistance = 1.3f;
constexpr float kReachTolerance = 0.25f;
// A blow reaches a metre either way in depth. An enemy pressed against the
// street's far edge may stand deeper than the fighter can walk: within
// this much the bot strikes rather than walking into the edge for ever.
constexpr float kDepthTolerance = 0.8f;
// A stick direction below this share of an axis does not press that arrow,
// so the arrows give eight directions.
constexpr float kArrowThreshold = 0.38f;
// Frames between two presses of a chain: each press while a blow runs
// carries the chain on.
constexpr int kFramesPerBlow = 8;
// An enemy this close along x and in depth, facing the fighter, is blocked
// (the fighter turned to it first) while it winds up a blow: the blow lands within
// this long after its start, and the rest of it is its recovery, when
// the bot strikes back.
constexpr float kDangerX = 1.9f;
constexpr float kDangerZ = 1.0f;
constexpr float kWindupSeconds = 0.5f;
constexpr int kLongestBlockFrames = 60;
constexpr int kCounterFrames = 30;
constexpr int kShortestCalmFrames = 20;
// A weapon is fetched when it lies this close and no enemy is this close.
constexpr float kFetchWeaponDistance = 4.0f;
constexpr float kEnemyTooClose = 2.5f;
// Hurt: a health pack is fetched below this share of full health.
constexpr float kHurtShare = 0.5f;
constexpr float kItemReach = 0.5f;
// An air strike is called on this many enemies standing this close; a
// medic pack taken below this share of full health. Between two items a
// second passes, so each sees what the last one left.
constexpr std::size_t kCrowd = 2;
constexpr float kCrowdDistance = 5.0f;
constexpr float kBadlyHurtShare = 0.35f;
constexpr int kFramesBetweenItems = 60;
// Walking that gets less far than this in this many frames is blocked (a
// crate, another unit, the edge of the street): the bot steps aside for a
// while and tries again from there. No blows on the way:
// a blow roots the fighter to the spot, and it would never get round.
constexpr float kStuckDistance = 0.1f;
constexpr int kStuckFrames = 40;
constexpr int kDetourFrames = 50;
// Walking on to find the next wave keeps to the middle of the street and
// steps round this many stops at one place (within the distance) before it
// takes the place for the stage's end.
constexpr float kLaneMiddleTolerance = 0.4f;
constexpr int kWanderDetours = 2;
constexpr float kSameStopDistance = 1.5f;

float flat_distance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// States from which the fighter can raise a block.
bool free_to_block(UNITSTATE s) {
    return s == UNITSTATE::IDLE || s == UNITSTATE::WALK || s == UNITSTATE::DEFEND;
}

// A unit facing Left looks along +x.
bool faces(const SeenUnit& unit, float x) {
    return (x > unit.position.x) == (unit.facing == DIRECTION::Left);
}

}  // namespace

FightMove FightBrain::walk_to(const Vec3& from, const Vec3& to) const {
    // The arrows steer against the world's axes: right walks towards -x,
    // up towards -z.
    FightMove move;
    const float sx = from.x - to.x;
    const float sy = from.z - to.z;
    const float length = std::hypot(sx, sy);
    if (length < 1e-4f) return move;
    if (sx / length > kArrowThreshold) move.hold.insert(Key::Right);
    if (sx / length < -kArrowThreshold) move.hold.insert(Key::Left);
    if (sy / length > kArrowThreshold) move.hold.insert(Key::Up);
    if (sy / length < -kArrowThreshold) move.hold.insert(Key::Down);
    return move;
}

FightMove FightBrain::strike(const SeenUnit& me, const SeenUnit& target, bool armed) {
    const float side = me.position.x < target.position.x ? -1.0f : 1.0f;
    const Vec3 spot{target.position.x + side * kStrikeDistance, me.position.y, target.position.z};
    const bool deep_enough = std::abs(me.position.z - spot.z) <= kDepthTolerance;
    // Deep enough already: straight along the line. A slant would press
    // against the street's edge when the enemy stands at it, and a walk
    // into a wall does not move at all.
    if (std::abs(me.position.x - spot.x) > kReachTolerance || !deep_enough)
        return walk_to(me.position, deep_enough ? Vec3{spot.x, spot.y, me.position.z} : spot);
    FightMove move;
    if (!faces(me, target.position.x)) {
        move.hold.insert(side < 0 ? Key::Left : Key::Right);
        return move;
    }
    // Kicks, whose third knocks down; a weapon in hand is swung with punch.
    if (frame_ % kFramesPerBlow == 0) (armed ? move.punch : move.kick) = true;
    return move;
}

void FightBrain::use_items(const FightView& view, FightMove& move) {
    if (frame_ - last_item_frame_ < kFramesBetweenItems) return;
    const SeenUnit& me = *view.fighter;
    std::size_t close = 0;
    for (const SeenUnit& enemy : view.enemies)
        if (flat_distance(me.position, enemy.position) < kCrowdDistance) ++close;
    if (view.air_strikes > 0 && close >= kCrowd)
        move.air_strike = true;
    else if (view.medic_packs > 0 && me.max_hp > 0 && me.hp < me.max_hp * kBadlyHurtShare)
        move.medic_pack = true;
    if (move.air_strike || move.medic_pack) last_item_frame_ = frame_;
}

FightMove FightBrain::think(const FightView& view) {
    FightMove move = next_move(view);
    if (!view.fighter) return move;
    go_round_obstacles(view.fighter->position, move);
    use_items(view, move);
    return move;
}

void FightBrain::go_round_obstacles(const Vec3& position, FightMove& move) {
    if (detour_frames_ > 0) {
        --detour_frames_;
        move = {};
        move.hold.insert(detour_key_);
        return;
    }
    if (move.hold.empty() || move.hold.count(Key::C)) {
        walk_start_frame_ = frame_;
        walk_start_ = position;
        return;
    }
    if (frame_ - walk_start_frame_ < kStuckFrames) return;
    const bool stuck = flat_distance(position, walk_start_) < kStuckDistance;
    if (stuck && wandering_) {
        if (std::abs(position.x - wander_stop_x_) > kSameStopDistance) wander_stops_ = 0;
        wander_stop_x_ = position.x;
        ++wander_stops_;
    }
    if (stuck && wandering_ && wander_stops_ > kWanderDetours) {
        // Still stuck after going round: the stage's end, and the next wave
        // waits the other way.
        onwards_key_ = onwards_key_ == Key::Right ? Key::Left : Key::Right;
        wander_stops_ = 0;
    } else if (stuck && wandering_) {
        // Something in the street (a crate): round it in depth, the way
        // along the street stays the same.
        detour_key_ = detours_++ % 2 == 0 ? Key::Up : Key::Down;
        detour_frames_ = kDetourFrames;
    } else if (stuck) {
        // Each detour another way: along the line, then off the wall it
        // may be pressed against.
        static constexpr Key kDetours[] = {Key::Left, Key::Down, Key::Right, Key::Up};
        detour_key_ = kDetours[detours_++ % std::size(kDetours)];
        detour_frames_ = kDetourFrames;
    }
    walk_start_frame_ = frame_;
    walk_start_ = position;
}

const SeenUnit* FightBrain::blow_coming(const FightView& view) const {
    const SeenUnit& me = *view.fighter;
    for (const SeenUnit& enemy : view.enemies) {
        const bool winding_up = enemy.blow_seconds >= 0 && enemy.blow_seconds < kWindupSeconds;
        const bool close = std::abs(enemy.position.x - me.position.x) < kDangerX &&
                           std::abs(enemy.position.z - me.position.z) < kDangerZ;
        if (winding_up && close && faces(enemy, me.position.x)) return &enemy;
    }
    return nullptr;
}

FightMove FightBrain::next_move(const FightView& view) {
    ++frame_;
    if (!view.fighter) return {};
    const SeenUnit& me = *view.fighter;

    // Two enemies taking turns could keep a block up for ever: after a
    // long one the bot strikes back for a while, come what may.
    const SeenUnit* threat = blow_coming(view);
    const bool blocking = threat && free_to_block(me.state) && counter_frames_ == 0;
    // A pause between two blows too short to strike back in is part of
    // the same long block.
    calm_frames_ = blocking ? 0 : calm_frames_ + 1;
    if (blocking) ++block_streak_;
    if (calm_frames_ > kShortestCalmFrames) block_streak_ = 0;
    if (counter_frames_ > 0) --counter_frames_;
    if (block_streak_ >= kLongestBlockFrames) {
        block_streak_ = 0;
        counter_frames_ = kCounterFrames;
    }
    if (blocking) {
        // A block only stops what comes from the front: a blow from behind
        // is met by turning round first.
        FightMove block;
        if (faces(me, threat->position.x))
            block.hold.insert(Key::C);
        else
            block.hold.insert(threat->position.x > me.position.x ? Key::Left : Key::Right);
        return block;
    }

    const SeenUnit* nearest = nullptr;
    float nearest_distance = std::numeric_limits<float>::max();
    for (const SeenUnit& enemy : view.enemies) {
        const float d = flat_distance(me.position, enemy.position);
        if (d < nearest_distance) {
            nearest_distance = d;
            nearest = &enemy;
        }
    }

    const bool hurt = me.max_hp > 0 && me.hp < me.max_hp * kHurtShare;
    for (const SeenItem& item : view.items) {
        const float d = flat_distance(me.position, item.position);
        const bool wanted = item.heals ? hurt
                                       : !view.armed && d < kFetchWeaponDistance &&
                                             nearest_distance > kEnemyTooClose;
        if (!wanted) continue;
        if (d > kItemReach) return walk_to(me.position, item.position);
        FightMove pick;
        pick.punch = !item.heals && frame_ % kFramesPerBlow == 0;  // a punch picks a weapon up
        return pick;
    }

    wandering_ = !nearest;
    if (nearest) return strike(me, *nearest, view.armed);
    // Along the middle of the street, clear of the crates and pickups at its sides.
    FightMove onwards;
    onwards.hold.insert(onwards_key_);
    if (me.position.z > kLaneMiddleTolerance) onwards.hold.insert(Key::Up);
    if (me.position.z < -kLaneMiddleTolerance) onwards.hold.insert(Key::Down);
    return onwards;
}

}  // namespace app
