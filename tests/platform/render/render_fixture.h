#pragma once
// A small headless world that draws every frame, with helpers to place a
// level camera and primitives and to read back the drawn frame.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderers.h"
#include "support/test_world.h"

namespace render_test {

inline engine::DisplayOptions small_headless(int w = 640, int h = 360) {
    engine::DisplayOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.draw_every_frame = true;
    return o;
}

class RenderWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        display = &world.add_service<engine::Display>(small_headless());
        ASSERT_TRUE(display->ok());
        display->set_keep_frames(true);
    }

    // At +z looking towards -z, as the level camera stands.
    // A flat dark background unless `sky`, so pixel checks need not follow the gradient.
    engine::Camera& camera(engine::Vec3 at = {0, 0, 5}, bool sky = false) {
        auto& o = world.create_object("Main Camera");
        o.set_tag("MainCamera");
        o.transform().set_position(at);
        o.transform().set_forward({0, 0, -1});
        auto& cam = o.add_component<engine::Camera>();
        cam.draw_sky = sky;
        return cam;
    }

    engine::BoxRenderer& box(engine::Vec3 at, engine::Color color, engine::Vec3 size = {1, 1, 1}) {
        auto& o = world.create_object("Box");
        o.transform().set_position(at);
        auto& b = o.add_component<engine::BoxRenderer>();
        b.size = size;
        b.color = color;
        return b;
    }

    const engine::Picture& frame() {
        world.run_frames(1);
        EXPECT_NE(display->last_frame(), nullptr);
        return *display->last_frame();
    }

    testing_support::TestWorld world;
    engine::Display* display = nullptr;
};

}  // namespace render_test
