// A text that changes (a clock counting through seconds, a label going
// back and forth) allocates nothing once the cache has held as many texts
// as it shows, and a text drawn again after its entry went looks as it did
// the first time. A small drawn scene: one label, a cache that lets a text
// go soon after it leaves the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "harness/allocation_counter.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace {

// Each text is on screen this many frames; the cache drops a text two
// frames after it was last drawn (it looks every 30 frames).
constexpr int kFramesShown = 4;
constexpr int kKeepFrames = 2;

class ChangingLabel : public ::testing::Test {
  protected:
    ChangingLabel() {
        engine::DisplayOptions d;
        d.headless = true;
        d.draw_every_frame = true;
        d.width = 320;
        d.height = 180;
        d.fonts.keep_frames = kKeepFrames;
        display = &world.add_service<engine::Display>(d);
        world.add_service<engine::UiSystem>();
        engine::Canvas& canvas = engine::create_canvas(world);
        label =
            &engine::create_label(world, canvas.transform(), "", {0.5f, 0.5f}, {}, {600, 200}, 64);
    }

    void SetUp() override { ASSERT_TRUE(display->ok()); }

    engine::TextCache& cache() { return display->painter()->text_cache(); }

    // Shows `text` for its frames; returns what they allocated.
    std::uint64_t show(const std::string& text) {
        label->set_text(text);
        const std::uint64_t before = harness::allocations_so_far();
        world.run_frames(kFramesShown);
        return harness::allocations_so_far() - before;
    }

    // The frame with `text` on it, drawn now.
    std::shared_ptr<const engine::Picture> frame_with(const std::string& text) {
        display->set_keep_frames(true);
        show(text);
        display->set_keep_frames(false);
        return display->last_frame();
    }

    static std::string clock(int seconds) {
        const int s = seconds % 60;
        return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
    }

    testing_support::TestWorld world;
    engine::Display* display = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(ChangingLabel, AClockCountingThroughSecondsAllocatesNothing) {
    const auto first_seven = frame_with(clock(7));
    for (int s = 0; s < 60; ++s) show(clock(s));  // every digit seen, the cache at its size

    const int renders = cache().renders();
    std::uint64_t allocated = 0;
    for (int s = 60; s < 120; ++s) allocated += show(clock(s));
    EXPECT_EQ(cache().renders(), renders + 60) << "each second is a new text, rendered";
    EXPECT_EQ(allocated, 0u) << "a minute of a clock";

    // 0:07 went long ago; drawn again it is the same picture.
    const auto again = frame_with(clock(7));
    ASSERT_TRUE(first_seven && again);
    EXPECT_TRUE(first_seven->pixels == again->pixels);
    EXPECT_FALSE(frame_with(clock(8))->pixels == again->pixels) << "the label must show";
}

TEST_F(ChangingLabel, ALabelGoingBackAndForthAllocatesNothing) {
    const auto first_ten = frame_with("Score 10");
    const auto first_eleven = frame_with("Score 11");
    auto away = [&](const std::string& text) {
        // Long enough for the cache to let the other text go.
        std::uint64_t n = 0;
        for (int i = 0; i < 40 / kFramesShown; ++i) n += show(text);
        return n;
    };
    away("Score 10");
    away("Score 11");

    const int renders = cache().renders();
    std::uint64_t allocated = 0;
    for (int round = 0; round < 4; ++round) allocated += away("Score 10") + away("Score 11");
    EXPECT_GE(cache().renders(), renders + 8) << "each return renders the text again";
    EXPECT_EQ(allocated, 0u);

    EXPECT_TRUE(frame_with("Score 10")->pixels == first_ten->pixels);
    EXPECT_TRUE(frame_with("Score 11")->pixels == first_eleven->pixels);
}

}  // namespace
