// The fighter's movement: ground speeds and turning, walls, the landing
// freeze, steering in the air, and nothing at all once the level is over.

#include "combat/fighter/player_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/fighter_scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using fighter_scene::FighterScene;
using kravok::DIRECTION;
using kravok::INPUTACTION;
using kravok::UNITSTATE;

// Holds the stick at `dir` for `frames` frames, as the input reader would.
void hold(FighterScene& s, Vec2 dir, int frames) {
    // The stick is sent again before every frame, because the state is reset each frame and one
    // event would not keep the walk going.
    for (int i = 0; i < frames; ++i) {
        s.move(dir);
        s.world.run_frames(1);
    }
}

// Stick x is mirrored, so +1 walks towards -x at 3, while depth runs at half that, 1.5. The
// diagonal keeps both parts in full, which makes it faster than either: the root of 9 + 2.25 is
// about 3.35.
struct SpeedCase {
    const char* name;
    Vec2 stick;
    Vec3 velocity;  // x and z the body settles at
};

class GroundSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(GroundSpeeds, TheStickSetsTheWalkingVelocity) {
    FighterScene s;
    s.world.run_frames(10);
    hold(s, GetParam().stick, 20);
    // The guard check resets the state every frame; the stick sets it again.
    s.move(GetParam().stick);
    EXPECT_EQ(s.state(), UNITSTATE::WALK);
    EXPECT_NEAR(s.body().velocity().x, GetParam().velocity.x, 0.05f);
    EXPECT_NEAR(s.body().velocity().z, GetParam().velocity.z, 0.05f);
    // The animator gets the length of the whole velocity, so the diagonal row expects about 3.35
    // here, not 3.
    EXPECT_NEAR(s.animator().get_float("MovementSpeed"), s.body().velocity().length(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, GroundSpeeds,
    ::testing::Values(SpeedCase{"right_moves_towards_minus_x", {1, 0}, {-3, 0, 0}},
                      SpeedCase{"left_moves_towards_plus_x", {-1, 0}, {3, 0, 0}},
                      SpeedCase{"up_moves_into_the_depth", {0, 1}, {0, 0, -1.5f}},
                      SpeedCase{"down_comes_forward", {0, -1}, {0, 0, 1.5f}},
                      SpeedCase{"a_long_diagonal_is_not_normalised", {1, 1}, {-3, 0, -1.5f}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PlayerMovement, TurnsGraduallyToFaceTheStickAndStopsAtOnceOnRelease) {
    FighterScene s;
    s.world.run_frames(10);
    EXPECT_EQ(s.movement->currentDirection, static_cast<DIRECTION>(0)) << "no facing yet";
    hold(s, {-1, 0}, 1);
    EXPECT_EQ(s.movement->currentDirection, DIRECTION::Left);
    // Facing Left looks along -z; one frame turns at most 15 rad/s.
    const float turned = std::acos(
        std::clamp(engine::dot(s.fighter->transform().forward(), {0, 0, 1}), -1.0f, 1.0f));
    // The model starts out looking along +z, and one frame gives 15 / 60 = 0.25 rad. The clamp
    // keeps acos from returning NaN when rounding lifts the dot product just above 1.
    EXPECT_NEAR(turned, 15.0f / 60.0f, 0.02f);
    // A half turn of 3.14 rad at 0.25 rad a frame takes 13 frames; with the one above, 16 are
    // allowed.
    hold(s, {-1, 0}, 15);
    EXPECT_NEAR(s.fighter->transform().forward().z, -1, 1e-3f);

    hold(s, {0, 0}, 2);
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    EXPECT_EQ(s.movement->currentDirection, DIRECTION::Left) << "the facing stays";
}

TEST(PlayerMovement, AWallAheadStopsTheWalk) {
    FighterScene s;
    // A wall whose face is 1.0 towards -x from the fighter's centre.
    physics_scene::add_box(s.world, "wall", {-1.5f, 1, 0}, {1, 2, 4});
    s.world.run_frames(10);
    // At speed 3, a second of walking would cover 3 units, far beyond the wall's face at -1.5 +
    // 0.5 = -1.
    hold(s, {1, 0}, 60);
    const float x = s.fighter->transform().position().x;
    EXPECT_GT(x, -1.0f + 0.3f) << "the capsule never reaches the wall";
    EXPECT_LT(x, -0.2f) << "it walked up to it";
    // IDLE although the stick is still held: the blocked walk is given up, not pressed against the
    // wall.
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    // Walking away is free.
    hold(s, {-1, 0}, 10);
    EXPECT_NEAR(s.body().velocity().x, 3, 0.05f);
}

TEST(PlayerMovement, AJumpLaunchesStraightUpAndTheLandingFreezesInput) {
    FighterScene s;
    s.world.run_frames(10);
    s.press(INPUTACTION::JUMP);
    EXPECT_EQ(s.state(), UNITSTATE::JUMPING);
    EXPECT_TRUE(s.movement->jumpInProgress);
    EXPECT_TRUE(s.animator().get_bool("JumpInProgress"));
    s.world.run_frames(3);
    EXPECT_NEAR(s.body().velocity().y, 8, 0.3f);
    EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    // Pressing again in the air does nothing.
    s.world.run_frames(5);
    const float vy = s.body().velocity().y;
    s.press(INPUTACTION::JUMP);
    s.world.run_frames(2);
    // A second launch would bring the speed back up towards 8; instead it goes on falling.
    EXPECT_LT(s.body().velocity().y, vy);

    ASSERT_TRUE(s.run_until([&] { return s.state() == UNITSTATE::LAND; }, 3));
    EXPECT_FALSE(s.movement->jumpInProgress);
    const float landed = s.now();
    // Input during the freeze is ignored.
    while (s.state() == UNITSTATE::LAND) {
        hold(s, {1, 0}, 1);
        EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    }
    // The freeze lasts 0.1 s. Its start and its end are each seen only at a frame's edge, hence
    // two frames of tolerance.
    EXPECT_NEAR(s.now() - landed, 0.1f, 2.0f / 60);
    // Counted before the fighter walks again, so that the one step heard belongs to the landing.
    EXPECT_EQ(s.heard("FootStep"), 1);
    hold(s, {1, 0}, 5);
    EXPECT_NEAR(s.body().velocity().x, -3, 0.05f);
}

TEST(PlayerMovement, SteeringInTheAirAcceleratesUpToTheLimit) {
    FighterScene s;
    s.world.run_frames(10);
    s.press(INPUTACTION::JUMP);
    hold(s, {0, 0}, 4);  // take-off
    float previous = 0;
    float top = 0;
    while (s.movement->jumpInProgress) {
        hold(s, {-1, 0}, 1);
        // The limit of 0.18 is 3 x 3 x 0.02. A frame of 1/60 s is shorter than a physics step of
        // 0.02 s, so at most one step falls between two samples.
        const float vx = s.body().velocity().x;
        // 3 x 3 x one physics step each step, never more.
        EXPECT_LE(vx - previous, 0.18f + 1e-3f);
        EXPECT_LE(vx, 3.0f + 5e-3f);
        previous = vx;
        top = std::max(top, vx);
    }
    // The limit must really be reached, which takes about 17 steps of 0.18; a jump steered too
    // weakly would pass the checks in the loop.
    EXPECT_NEAR(top, 3.0f, 5e-3f);
}

TEST(PlayerMovement, ASteepStickNeitherTurnsNorSteersInTheAir) {
    FighterScene s;
    // Facing Right first, so that a turn caused by the leftward stick would show.
    s.settle(-1);
    s.press(INPUTACTION::JUMP);
    hold(s, {0, 0}, 4);
    // 0.5 along x rounds to 0 (halves to even).
    hold(s, {-0.5f, 0.86f}, 20);
    EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    EXPECT_EQ(s.movement->currentDirection, DIRECTION::Right);
    EXPECT_NEAR(s.body().velocity().z, 0, 1e-3f) << "no depth in the air by default";
}

TEST(PlayerMovement, NothingMovesOnceTheLevelHasEnded) {
    FighterScene s;
    s.world.run_frames(10);
    hold(s, {1, 0}, 10);
    kravok::GameManager::is_game_ended = true;
    const Vec2 before = s.movement->inputDirection;
    // Called directly, past the input: the request itself is refused, and updateVelocity stays
    // false.
    s.movement->SetVelocity({5, 0, 0});
    EXPECT_FALSE(s.movement->updateVelocity);
    hold(s, {-1, 0}, 10);
    // Input is not even stored: the direction is still the one from before the end.
    EXPECT_EQ(s.movement->inputDirection, before);
    EXPECT_LT(s.body().velocity().x, 0) << "no velocity written: the body keeps its own";
    s.press(INPUTACTION::JUMP);
    EXPECT_FALSE(s.movement->jumpInProgress);
}

TEST(PlayerMovement, DeathStopsTheFighterForGood) {
    FighterScene s;
    s.world.run_frames(10);
    hold(s, {1, 0}, 10);
    s.fighter->send_message("Death");
    hold(s, {1, 0}, 5);
    EXPECT_TRUE(s.movement->isDead);
    // Unlike the end of the level, where the body keeps its speed, death brings it to a stop even
    // with the stick held.
    EXPECT_NEAR(s.body().velocity().x, 0, 1e-3f);
    s.press(INPUTACTION::JUMP);
    EXPECT_FALSE(s.movement->jumpInProgress);
}

TEST(PlayerMovement, MissingPartsAreNamedAtStart) {
    // Created before the frame that starts the component, since the messages are logged then.
    engine::LogCapture log;
    testing_support::TestWorld world;
    world.add_service<engine::Physics>();
    // The component stands alone on its object, so all four parts are missing at once, and the
    // first one missing must not keep the others from being reported.
    world.create_object("Lonely").add_component<kravok::PlayerMovement>();
    world.run_frames(1);
    EXPECT_TRUE(log.contains("No animator found inside Lonely"));
    EXPECT_TRUE(log.contains("No Rigidbody component found on Lonely"));
    EXPECT_TRUE(log.contains("No UnitState component found on Lonely"));
    EXPECT_TRUE(log.contains("No Capsule Collider found on Lonely"));
}

}  // namespace
