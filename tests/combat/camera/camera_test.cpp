// The fighting camera: follow, bounds and depth, shakes, slow motion.
#include "combat/camera/camera_follow.h"

#include <gtest/gtest.h>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/stage/game_settings.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// Runs the camera's follow, shake and slow-motion components frame by frame in a small world and
// checks position, local offset and time scale. One scene struct per component builds the objects
// and keeps raw pointers into its own world, so they are valid as long as the struct lives. The
// follow tests move the tagged player and read where the camera ends up, the shake tests read the
// offset, and the slow-motion tests set real time against the scaled clock.
struct FollowScene {
    TestWorld world;
    engine::GameObject* player;
    kravok::CameraFollow* follow;

    FollowScene(float min_left, float max_right, bool follow_z) {
        player = &world.create_object("Fighter");
        // The tag is the only link to the player: target is never assigned here, so the component
        // has to find it when it starts.
        player->set_tag("Player");
        player->transform().set_position({0, 0, 2});
        auto& cam = world.create_object("GameCamera");
        follow = &cam.add_component<kravok::CameraFollow>();
        follow->distanceToTarget = 7;
        // The offset is subtracted from the player's height: 0 - (-3) puts the camera at y = 3.
        follow->heightOffset = -3;
        // The camera looks along minus z, so left is the larger x. MinLeft is the upper limit and
        // MaxRight the lower one, and callers pass for example 10 and -10.
        follow->MinLeft = min_left;
        follow->MaxRight = max_right;
        follow->FollowZAxis = follow_z;
        world.run_frames(1);
    }
    engine::Vec3 camera() const { return follow->transform().position(); }
};

TEST(CameraFollow, StartsAtTheTargetAndFindsThePlayerItself) {
    // Bounds of 100 and -100 are wide enough never to clamp in the tests that use them.
    FollowScene s(100, -100, false);
    EXPECT_EQ(s.follow->target.get(), s.player);
    // The first frame's update already put z at its fixed depth.
    EXPECT_NEAR(s.camera().x, 0, 1e-5f);
    EXPECT_NEAR(s.camera().y, 3, 1e-5f);
}

TEST(CameraFollow, XStaysWithinTheBoundsAndZIsFixed) {
    FollowScene s(10, -10, false);
    // The goals 50, -50 and 200 lie outside the bounds of 10 and only 5 lies inside. Each gets 90
    // frames, and the last leaves the camera at the limit of 10.
    const float xs[] = {50, -50, 5, 200};
    for (float x : xs) {
        s.player->transform().set_position({x, 1, x / 10});  // wandering in depth too
        for (int i = 0; i < 90; ++i) {
            s.world.run_frames(1);
            EXPECT_GE(s.camera().x, -10.0f);
            EXPECT_LE(s.camera().x, 10.0f);
            // The player's depth goes from -5 to 20 here, so an exact 7 shows that z ignores it
            // when FollowZAxis is off.
            EXPECT_EQ(s.camera().z, 7.0f);
        }
    }
    EXPECT_NEAR(s.camera().x, 10, 1e-3f);
}

TEST(CameraFollow, FollowsDepthWhenAskedAndDampsEachAxis) {
    FollowScene s(100, -100, true);
    s.player->transform().set_position({4, 0, -3});
    s.world.run_frames(1);
    // One frame at rate 3 closes 3/60 of each gap.
    EXPECT_NEAR(s.camera().x, 4 * 0.05f, 1e-3f);
    s.world.run_seconds(5);
    EXPECT_NEAR(s.camera().x, 4, 1e-2f);
    // The player's z of -3 plus the distance of 7.
    EXPECT_NEAR(s.camera().z, 4, 1e-2f);
}

TEST(CameraFollow, ALongFrameDoesNotOvershoot) {
    FollowScene s(100, -100, false);
    s.follow->DampX = 10;
    s.player->transform().set_position({6, 0, 2});
    // A rate of 10 over 0.3 s gives a factor of 3, which unlimited would carry the camera to x =
    // 18 instead of 6.
    s.world.run_frames(1, 0.3f);
    EXPECT_LE(s.camera().x, 6.0f + 1e-4f);
}

TEST(CameraFollow, LooksBackAlongMinusZ) {
    FollowScene s(100, -100, false);
    // Without a tilt the forward vector has no vertical part, so its z is the full -1.
    s.follow->viewAngle = 0;
    s.world.run_frames(1);
    const engine::Vec3 f = s.follow->transform().forward();
    EXPECT_NEAR(f.z, -1, 1e-4f);
}

struct ShakeScene {
    TestWorld world;
    kravok::CamShake* shake;
    ShakeScene() {
        auto& cam = world.create_object("Main Camera");
        shake = &cam.add_component<kravok::CamShake>();
        // Flat curves keep the offset constant while a shake runs: the strength times 1 on y and
        // times 0.5 on x, so Shake(0.1) gives 0.1 and 0.05 at any moment.
        shake->camShakeY = {{0, 1}, {1, 1}};
        shake->camShakeX = {{0, 0.5f}, {1, 0.5f}};
    }
    engine::Vec3 offset() const { return shake->transform().local_position(); }
};

TEST(CamShake, ShakesForHalfItsTimeThenRestsAtZero) {
    ShakeScene s;
    s.shake->Shake(0.1f);
    EXPECT_NEAR(s.offset().y, 0.1f, 1e-5f);
    EXPECT_NEAR(s.offset().x, 0.05f, 1e-5f);
    // t runs 0..1 over 0.5 s but stops at 0.5: about 0.25 s of shaking.
    s.world.run_seconds(0.2f);
    EXPECT_NEAR(s.offset().y, 0.1f, 1e-5f);
    s.world.run_seconds(0.1f);
    EXPECT_EQ(s.offset().y, 0);
    EXPECT_EQ(s.offset().x, 0);
    EXPECT_EQ(s.shake->running_sequence_count(), 0);
}

// The first shake runs from 0 to about 0.25 s, the second from 0.15 to about 0.4 s. The end of the
// first must not leave the offset at zero for the second, and at 0.5 s both are over.
TEST(CamShake, OverlappingShakesEndAtZeroWhenTheLastEnds) {
    ShakeScene s;
    s.shake->Shake(0.3f);
    s.world.run_seconds(0.15f);
    s.shake->Shake(0.1f);
    s.world.run_seconds(0.15f);  // the first has ended, the second still writes
    EXPECT_NEAR(s.offset().y, 0.1f, 1e-5f);
    s.world.run_seconds(0.2f);
    EXPECT_EQ(s.offset().y, 0);
}

TEST(CamShake, ANoLengthShakeEnds) {
    ShakeScene s;
    // A duration of zero must still let the sequence finish and put the offset back, not keep it
    // running.
    s.shake->time = 0;
    s.shake->Shake(1);
    s.world.run_frames(2);
    EXPECT_EQ(s.offset().y, 0);
    EXPECT_EQ(s.shake->running_sequence_count(), 0);
}

TEST(CamShake, RandomValuesAreSigns) {
    ShakeScene s;
    int minus = 0, plus = 0;
    for (int i = 0; i < 200; ++i) {
        const int v = s.shake->getRandomValue();
        ASSERT_TRUE(v == -1 || v == 1);
        (v < 0 ? minus : plus)++;
    }
    // A fair draw gives about 100 of each sign in 200, with a spread of about 7, so falling to 50
    // by chance is practically ruled out.
    EXPECT_GT(minus, 50);
    EXPECT_GT(plus, 50);
}

struct SlowMotionScene {
    TestWorld world;
    kravok::CamSlowMotionDelay* slow;
    // Passing null registers no GameSettings asset, which is the case where the scale goes back to
    // 1. Any other text must be valid settings JSON, as the parsed result is used directly.
    explicit SlowMotionScene(const char* settings_json) {
        if (settings_json) {
            // The loader gets its own copy of the text, so it does not depend on the caller's
            // pointer when it runs.
            std::string json = settings_json;
            world.resources().add_asset<kravok::GameSettings>("GameSettings", [json] {
                std::string error;
                return std::make_shared<const kravok::GameSettings>(
                    *kravok::GameSettings::Parse(json, "test", &error));
            });
        }
        slow = &world.create_object("Main Camera").add_component<kravok::CamSlowMotionDelay>();
    }
};

TEST(CamSlowMotionDelay, LastsRealTimeAndRestoresTheSettingsScale) {
    struct Case {
        const char* settings;
        float restored;
    } cases[] = {{R"({"timeScale": 0.8})", 0.8f}, {nullptr, 1.0f}};
    for (const Case& c : cases) {
        SlowMotionScene s(c.settings);
        const double real0 = s.world.time().realtime_precise();
        const double game0 = s.world.time().time_precise();
        s.slow->StartSlowMotionDelay(0.2f);
        EXPECT_FLOAT_EQ(s.world.time().time_scale(), 0.2f);
        while (s.world.time().realtime_precise() - real0 < 0.17) s.world.run_frames(1);
        EXPECT_FLOAT_EQ(s.world.time().time_scale(), 0.2f);
        // At 0.2 scale the game clock moved about 0.034 s in 0.17 real ones.
        EXPECT_LT(s.world.time().time_precise() - game0, 0.04);
        // This brings the real time to about 0.22 s, just past the wait of 0.2 s.
        s.world.run_seconds(0.05f);
        EXPECT_FLOAT_EQ(s.world.time().time_scale(), c.restored);
    }
}

// A pause opened during the slow motion (time at 0) outlasts it: the fight
// must not run on under the pause panel.
TEST(CamSlowMotionDelay, APauseDuringItStaysWhenItEnds) {
    // The slow motion can end by its timer or by the camera being switched off, and neither may
    // write the normal scale over a 0 set in the meantime.
    for (bool camera_goes : {false, true}) {
        SCOPED_TRACE(camera_goes ? "the camera goes away" : "the wait ends");
        SlowMotionScene s(nullptr);
        s.slow->StartSlowMotionDelay(0.2f);
        s.world.run_frames(2);
        s.world.time().set_time_scale(0);
        if (camera_goes) s.slow->game_object().set_active(false);
        s.world.run_seconds(0.3f);
        EXPECT_EQ(s.world.time().time_scale(), 0);
    }
}

TEST(CamSlowMotionDelay, ASecondCallRestartsTheWait) {
    SlowMotionScene s(nullptr);
    s.slow->StartSlowMotionDelay(0.2f);
    s.world.run_seconds(0.15f);
    // The second call comes at 0.15 s. Had the first wait kept running, it would have ended at 0.2
    // s and the check at 0.3 s would find normal speed.
    s.slow->StartSlowMotionDelay(0.2f);
    s.world.run_seconds(0.15f);
    EXPECT_FLOAT_EQ(s.world.time().time_scale(), 0.2f);
    s.world.run_seconds(0.1f);
    EXPECT_FLOAT_EQ(s.world.time().time_scale(), 1.0f);
}

TEST(CamSlowMotionDelay, TheCameraGoingAwayEndsTheSlowMotion) {
    SlowMotionScene s(nullptr);
    // A wait of 5 s cannot run out in two frames, so the scale is put back by the deactivation,
    // and at once, as no frame runs in between.
    s.slow->StartSlowMotionDelay(5);
    s.world.run_frames(2);
    s.slow->game_object().set_active(false);
    EXPECT_FLOAT_EQ(s.world.time().time_scale(), 1.0f);
}

}  // namespace
