// The loading panel as drawn: the bright bar grows inside its darker
// frame at every fraction, never poking out past the frame's end.
#include "content/ui/loading_panel.h"

#include <gtest/gtest.h>

#include "boot/loading_text.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace {

class LoadingPanelLook : public ui_test::DrawnUiWorld {};

// The rightmost pixel of row `y` that is `c`, or -1.
int rightmost(const engine::Picture& frame, int y, engine::Color c) {
    for (int x = frame.width - 1; x >= 0; --x) {
        const engine::Color p = frame.pixel(x, y);
        if (std::abs(p.r - c.r) < 0.04f && std::abs(p.g - c.g) < 0.04f &&
            std::abs(p.b - c.b) < 0.04f)
            return x;
    }
    return -1;
}

TEST_F(LoadingPanelLook, TheBarStaysInsideItsFrameAtEveryFraction) {
    engine::GameObject& panel = content::build_loading_panel(world, canvas->transform(), {});
    panel.set_active(true);
    auto* loading = panel.get_component<kravok::loading_text>();
    ASSERT_TRUE(loading && loading->loading_bar.get() && loading->loading_bar_bg.get());
    engine::Image& bar = *loading->loading_bar;
    engine::Image& frame_look = *loading->loading_bar_bg;
    // The screen is the canvas's reference size: the bar's middle row is
    // the screen's, and the frame's own colour shows 15 pixels above it.
    constexpr int kMiddle = 360, kFrameRow = 360 - 15;
    for (const float fraction : {0.05f, 0.2f, 0.45f, 0.8f, 1.0f}) {
        SCOPED_TRACE("at " + std::to_string(fraction));
        bar.set_fill_amount(fraction);
        frame_look.set_fill_amount(fraction);
        world.run_frames(1);
        ASSERT_TRUE(display->last_frame());
        const int bar_end = rightmost(*display->last_frame(), kMiddle, bar.color);
        const int frame_end = rightmost(*display->last_frame(), kFrameRow, frame_look.color);
        ASSERT_GE(bar_end, 0);
        ASSERT_GE(frame_end, 0);
        EXPECT_LE(bar_end, frame_end) << "the bar runs out past its frame";
    }
}

}  // namespace
