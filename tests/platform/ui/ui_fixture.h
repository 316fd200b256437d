#pragma once
// A world with the real input service (driven through its script), the UI
// service and the immediate-mode GUI; drawing only when a test adds the
// display. Without a window the screen is 1280x720, the canvas's
// reference size, so canvas units are pixels (with y flipped).

#include <gtest/gtest.h>

#include "platform/input/sdl_input.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace ui_test {

class UiWorld : public ::testing::Test {
  protected:
    explicit UiWorld(bool with_display = false) {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
        world.expose_service_as<engine::Input>(*input);
        if (with_display) {
            engine::DisplayOptions d;
            d.headless = true;
            d.draw_every_frame = true;
            display = &world.add_service<engine::Display>(d);
            display->set_keep_frames(true);
        }
        ui = &world.add_service<engine::UiSystem>();
        gui = &world.add_service<engine::Gui>();
        canvas = &engine::create_canvas(world);
    }

    // An element under `parent` pinned at `anchor` with its centre at `position`.
    engine::RectTransform& element(engine::Transform& parent, const char* name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size) {
        engine::RectTransform& rt = engine::create_ui_element(world, name, parent);
        rt.place(anchor, position, size);
        return rt;
    }

    // A pointer that goes down at `at` this coming frame and up at `up_at` the next.
    void tap(engine::Vec2 at, engine::Vec2 up_at, int finger = 0) {
        input->script().touch_down(finger, at);
        world.run_frames(1);
        if (up_at.x != at.x || up_at.y != at.y) input->script().touch_move(finger, up_at);
        input->script().touch_up(finger);
        world.run_frames(1);
    }
    void tap(engine::Vec2 at) { tap(at, at); }

    testing_support::TestWorld world;
    engine::SdlInput* input = nullptr;
    engine::Display* display = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::Gui* gui = nullptr;
    engine::Canvas* canvas = nullptr;
};

class DrawnUiWorld : public UiWorld {
  protected:
    DrawnUiWorld() : UiWorld(true) {}
    void SetUp() override { ASSERT_TRUE(display->ok()); }
};

}  // namespace ui_test
