// The camera: which camera is main, projecting to the screen and back, and
// the view-volume test the fighter's visibility check relies on.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::Vec2;
using engine::Vec3;

// The level camera's pose: at +z looking back towards -z.
Camera& level_camera(testing_support::TestWorld& world, Vec3 at = {0, 0, 10}) {
    auto& o = world.create_object("Main Camera");
    o.set_tag("MainCamera");
    o.transform().set_position(at);
    o.transform().set_forward({0, 0, -1});
    auto& cam = o.add_component<Camera>();
    cam.field_of_view = 60;
    cam.near_clip_plane = 0.3f;
    cam.far_clip_plane = 100;
    return cam;
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testing_support::TestWorld world;
    EXPECT_EQ(Camera::main(world), nullptr);
    world.create_object("Other").add_component<Camera>();
    EXPECT_EQ(Camera::main(world), nullptr);  // untagged cameras are never main

    Camera& first = level_camera(world);
    Camera& second = level_camera(world);
    EXPECT_EQ(Camera::main(world), &first);
    first.set_enabled(false);
    EXPECT_EQ(Camera::main(world), &second);
    second.game_object().set_active(false);
    EXPECT_EQ(Camera::main(world), nullptr);

    // The answer is kept between asks; a tag given or a camera destroyed
    // must still show at the next one.
    Camera& other = *world.find("Other")->get_component<Camera>();
    other.game_object().set_tag("MainCamera");
    EXPECT_EQ(Camera::main(world), &other);
    world.destroy(&other.game_object());
    EXPECT_EQ(Camera::main(world), nullptr);
    first.set_enabled(true);
    EXPECT_EQ(Camera::main(world), &first);
}

TEST(Camera, ScreenRightIsWorldMinusXForTheLevelCamera) {
    testing_support::TestWorld world;
    Camera& cam = level_camera(world);
    Vec3 centre = cam.world_to_screen_point({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_GT(cam.world_to_screen_point({-1, 0, 0}).x, 640);  // -x is to the right
    EXPECT_LT(cam.world_to_screen_point({0, 1, 0}).y, 360);   // +y is up, screen y is down
    EXPECT_LT(cam.world_to_screen_point({0, 0, 20}).z, 0);    // behind the camera
}

TEST(Camera, ScreenPointsRoundTripThroughRays) {
    testing_support::TestWorld world;
    Camera& cam = level_camera(world, {1, 2, 8});
    cam.game_object().transform().look_at({0, 0, 0});
    cam.set_pixel_size({800, 600});
    for (Vec2 p : {Vec2{0, 0}, Vec2{400, 300}, Vec2{799, 17}, Vec2{120, 540}}) {
        engine::Ray ray = cam.screen_point_to_ray(p);
        Vec3 back = cam.world_to_screen_point(ray.point_at(7));
        EXPECT_NEAR(back.x, p.x, 0.01f);
        EXPECT_NEAR(back.y, p.y, 0.01f);
        Vec3 at_depth = cam.screen_to_world_point({p.x, p.y, 5});
        EXPECT_NEAR(cam.world_to_screen_point(at_depth).z, 5, 1e-3f);
    }
}

TEST(Camera, ViewVolumeTellsWhatIsInSight) {
    testing_support::TestWorld world;
    Camera& cam = level_camera(world);
    struct Case {
        const char* name;
        Bounds box;
        bool seen;
    };
    // At the origin (10 in front) the view is tan(30) * 10 * 16/9 = 10.26 wide each side.
    const Case cases[] = {
        {"in front", {{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, true},
        {"behind the camera", {{0, 0, 12}, {0.5f, 0.5f, 0.5f}}, false},
        {"closer than near", {{0, 0, 9.9f}, {0.05f, 0.05f, 0.05f}}, false},
        {"beyond far", {{0, 0, -95}, {1, 1, 1}}, false},
        {"straddling far", {{0, 0, -90}, {1, 1, 1}}, true},
        {"off to the side", {{14, 0, 0}, {1, 1, 1}}, false},
        {"partly in at the edge", {{10.5f, 0, 0}, {1, 1, 1}}, true},
        {"above the view", {{0, 8, 0}, {1, 1, 1}}, false},
        {"huge and around the camera", {{0, 0, 10}, {50, 50, 50}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(cam.can_see(c.box), c.seen) << c.name;
}

TEST(Camera, UnsoundSettingsStillGiveAUsableProjection) {
    testing_support::TestWorld world;
    Camera& cam = level_camera(world);
    cam.near_clip_plane = 0;
    cam.far_clip_plane = -5;
    cam.field_of_view = 0;
    Vec3 p = cam.world_to_screen_point({0, 0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    cam.set_pixel_size({0, 0});  // ignored
    EXPECT_EQ(cam.pixel_size(), (Vec2{1280, 720}));
}

}  // namespace
