// Images, raw images, sliders and labels as values: clamping and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiWorld;

// Each case goes through the same image, so a value left by the case before would show. NaN needs
// its own handling in the setter: comparisons with it are false, so a plain clamp would let it
// through, and here it must come out as 0.
TEST(Image, FillAmountIsClampedToZeroToOne) {
    engine::Image image;
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float in, out;
    } cases[] = {{-1, 0},   {0, 0},   {0.25f, 0.25f}, {1, 1},
                 {2.5f, 1}, {inf, 1}, {-inf, 0},      {std::nanf(""), 0}};
    for (auto c : cases) {
        image.set_fill_amount(c.in);
        EXPECT_EQ(image.fill_amount(), c.out) << c.in;
    }
    // The amounts set above leave the type alone; an image fills only once its type is set to
    // Filled.
    EXPECT_EQ(image.type(), engine::ImageType::Simple);
    image.set_type(engine::ImageType::Filled);
    EXPECT_EQ(image.type(), engine::ImageType::Filled);
}

TEST_F(UiWorld, GraphicsWithoutARectangleGetOne) {
    auto& o = world.create_object("Bare", &canvas->transform());
    o.add_component<engine::Image>();
    EXPECT_NE(o.get_component<engine::RectTransform>(), nullptr);
    EXPECT_FALSE(o.add_component<engine::Text>().raycast_target);  // labels let presses through
}

TEST(RawImage, BadBytesKeepTheCurrentTexture) {
    engine::RawImage raw;
    auto before = engine::make_solid_picture(2, 2, engine::Color::white());
    raw.texture = before;
    // Capturing has to start before the bad bytes are offered, or the refusal would not be
    // counted.
    engine::LogCapture log;
    std::vector<std::uint8_t> garbage(100, 0x42);
    EXPECT_FALSE(raw.set_picture_bytes(garbage));
    EXPECT_EQ(raw.texture, before);
    EXPECT_EQ(log.count("picture refused"), 1);
    raw.set_opacity(3);
    EXPECT_EQ(raw.opacity(), 1);
    raw.set_opacity(std::nanf(""));
    EXPECT_EQ(raw.opacity(), 0);
}

TEST_F(UiWorld, SliderClampsRoundsAndReportsChangesOnce) {
    auto& track = element(canvas->transform(), "Track", {0.5f, 0.5f}, {}, {400, 20});
    auto& fill = engine::create_ui_element(world, "Fill", track.transform());
    auto& slider = track.game_object().add_component<engine::Slider>();
    slider.min_value = 0;
    slider.max_value = 10;
    slider.fill_rect = &fill;
    std::vector<float> reported;
    slider.add_on_value_changed([&](float v) { reported.push_back(v); });
    world.run_frames(1);

    slider.set_value(4);
    slider.set_value(4);
    slider.set_value(25);
    EXPECT_EQ(slider.value, 10);
    // 4 is reported, the repeated 4 is silent, and 25 is clamped to 10 before it is reported.
    EXPECT_EQ(reported, (std::vector<float>{4, 10}));
    // A direct write skips set_value, so the clamp to 0 and the move of the fill come with the
    // next frame.
    slider.value = -3;  // written directly, as content may
    world.run_frames(1);
    EXPECT_EQ(slider.value, 0);
    EXPECT_EQ(fill.anchor_max.x, 0);
    slider.whole_numbers = true;
    // 2.6 rounds to 3, and 3 of 10 puts the fill's right anchor at 0.3. No frame runs in between,
    // so set_value itself moves the fill.
    slider.set_value(2.6f);
    EXPECT_EQ(slider.value, 3);
    EXPECT_FLOAT_EQ(fill.anchor_max.x, 0.3f);
    // The value is still 3 here, so dividing by the range would be 3 / 0; an empty range must give
    // 0 instead.
    slider.max_value = slider.min_value;  // an empty range
    EXPECT_EQ(slider.normalized_value(), 0);
}

TEST_F(UiWorld, SliderFollowsAPointerPressedOnIt) {
    auto& track = element(canvas->transform(), "Track", {0.5f, 0.5f}, {}, {400, 40});
    track.game_object().add_component<engine::Image>();
    auto& slider = track.game_object().add_component<engine::Slider>();
    world.run_frames(1);
    // The track is 400 wide round x = 640, so it runs from 440 to 840, and (740 - 440) / 400 =
    // 0.75. The range is left at its default, 0 to 1.
    input->script().touch_down(0, {640 + 100, 360});  // three quarters along
    world.run_frames(1);
    EXPECT_NEAR(slider.value, 0.75f, 1e-4f);
    input->script().touch_move(0, {0, 360});  // dragged past the left end
    world.run_frames(1);
    EXPECT_EQ(slider.value, 0);
    // The finger is still down. Its move to the middle would give 0.5, so a value that stays 0
    // shows the drag is ignored.
    slider.interactable = false;
    input->script().touch_move(0, {640, 360});
    world.run_frames(1);
    EXPECT_EQ(slider.value, 0);
}

}  // namespace
